/*
 * Tests the conversion between local time and the 32-bit FAT stamp: date in the high 16 bits, time
 * in the low 16 with seconds halved. The tests cover FatStampFromTime, TimeFromFatStamp and
 * FileFatStamp. The valid range is 1980 to 2107, and kNoFatStamp stands for no time.
 */
#include "project/glx/FatDateTime.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "project/LocalTime.h"

namespace glintex {
namespace {

// A local date and time with the stamp expected for it.
struct DateCase {
  int y, mo, d, h, mi, s;
  std::int32_t stamp;
};

TEST(FatDateTimeTest, PacksLocalTimeIntoTheFatForm) {
  // The last two cases lie one second outside the range and give kNoFatStamp.
  const DateCase cases[] = {
      {2020, 1, 2, 3, 4, 6, 1344411779},
      {2020, 1, 2, 3, 4, 7, 1344411779},  // odd seconds round down
      {1980, 1, 1, 0, 0, 0, 2162688},
      {2044, 1, 1, 0, 0, 0, -2145320960},  // the year's top bit makes the number negative
      {2107, 12, 31, 23, 59, 58, -6307971},
      {1979, 12, 31, 23, 59, 59, kNoFatStamp},
      {2108, 1, 1, 0, 0, 0, kNoFatStamp},
  };
  for (const DateCase& c : cases) {
    EXPECT_EQ(FatStampFromTime(LocalTime(c.y, c.mo, c.d, c.h, c.mi, c.s)), c.stamp) << c.y;
  }
}

TEST(FatDateTimeTest, UnpacksRealDatesAndRejectsTheRest) {
  const DateCase valid[] = {
      {2020, 1, 2, 3, 4, 6, 1344411779},
      {2020, 2, 29, 0, 0, 0, 1348272128},
      {2044, 1, 1, 0, 0, 0, -2145320960},
      {2107, 12, 31, 23, 59, 58, -6307971},
  };
  for (const DateCase& c : valid) {
    EXPECT_EQ(TimeFromFatStamp(c.stamp), LocalTime(c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.stamp;
  }
  // Stamps that decode to impossible fields must give no time rather than a normalised date.
  for (const std::int32_t bad : {kNoFatStamp,
                                 0,            // month 0, day 0
                                 1381892096,   // 30 February 2021
                                 1344454656,   // hour 24
                                 1344405534,   // second 60
                                 (13 << 21) | (1 << 16)}) {  // 1 Month 13 1980
    EXPECT_FALSE(TimeFromFatStamp(bad).has_value()) << bad;
  }
}

TEST(FatDateTimeTest, FileStampFollowsTheLastWriteAndIsMinusOneForNoFile) {
  // The process id keeps parallel runs from sharing the file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("glintex-fat-" + std::to_string(::getpid()));
  std::ofstream(path) << "x";
  SetModificationTime(path, LocalTime(2021, 6, 15, 10, 20, 31));
  // The odd second 31 is stored as 30.
  EXPECT_EQ(FileFatStamp(path), 1389318799);
  std::filesystem::remove(path);
  EXPECT_EQ(FileFatStamp(path), kNoFatStamp);
}

}  // namespace
}  // namespace glintex
