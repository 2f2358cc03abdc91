/*
 * Tests MakeRandomName, which turns draws from a random source into a twelve-character name with
 * an underscore at position 8, and draws again while that name is taken. ScriptedRandomSource
 * replays fixed draws and records calls and bounds, so the tests can count exactly what was
 * consumed. A predicate or a folder decides what counts as taken.
 */
#include "project/MakeRandomName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>
#include <set>

#include "fakes/ScriptedRandomSource.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

// Reports every name as free, so the first complete name drawn is returned.
const auto kNeverTaken = [](const std::string&) { return false; };

TEST(MakeRandomNameTest, TakesOneDrawBelow43PerCharacter) {
  ScriptedRandomSource random(DrawsFor("KQ7M2XA9_B3T"));
  EXPECT_EQ(MakeRandomName(random, kNeverTaken), "KQ7M2XA9_B3T");
  // One draw per position, the underscore slot included, each with bound 43.
  EXPECT_EQ(random.calls(), 12u);
  EXPECT_EQ(random.lastBound(), 43u);
}

TEST(MakeRandomNameTest, DropsCodesOutsideTheAlphabetAndLeadingDigits) {
  // Draws map to consecutive characters, '/' at 0, '0' at 1 and 'A' at 18 up to 'Y' at 42.
  // Seventeen draws give twelve characters because five are rejected and the underscore slot uses
  // one.
  ScriptedRandomSource random({
      9, 1,            // '8' and '0' dropped: the name may not begin with a digit
      0, 11, 17,       // '/', ':' and '@' are never taken
      18, 9, 42,       // 'A', '8' (now kept), 'Y'
      19, 20, 21, 22, 23,
      42,              // position 8 is the underscore whatever is drawn
      1, 2, 10,        // '0', '1', '9'
  });
  EXPECT_EQ(MakeRandomName(random, kNeverTaken), "A8YBCDEF_019");
  EXPECT_TRUE(random.exhausted());
}

TEST(MakeRandomNameTest, DrawsAgainWhileTheNameExistsInTheButtonsFolder) {
  const fs::path folder = fs::temp_directory_path() / ("glintex-random-name-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "AAAAAAAA_AAA") << "x";
  fs::create_directories(folder / "BBBBBBBB_BBB");
  std::ofstream(folder / "CCCCCCCC_CCC.png") << "x";  // another name: not a clash

  // A file and a directory both count as taken, so the third name is returned and every draw is
  // used.
  std::vector<std::uint32_t> draws = DrawsFor("AAAAAAAA_AAA");
  for (const char* name : {"BBBBBBBB_BBB", "CCCCCCCC_CCC"}) {
    const auto more = DrawsFor(name);
    draws.insert(draws.end(), more.begin(), more.end());
  }
  ScriptedRandomSource random(draws);
  EXPECT_EQ(MakeRandomName(random, folder), "CCCCCCCC_CCC");
  EXPECT_TRUE(random.exhausted());
  fs::remove_all(folder);
}

TEST(MakeRandomNameTest, RealSourceGivesTheDocumentedShapeAndUsesTheWholeAlphabet) {
  auto random = MakeSeededRandomSource(2024);
  const std::regex shape("[A-Y][0-9A-Y]{7}_[0-9A-Y]{3}");
  std::set<char> used;
  std::set<std::string> names;
  for (int i = 0; i < 500; ++i) {
    const std::string name = MakeRandomName(*random, kNeverTaken);
    ASSERT_TRUE(std::regex_match(name, shape)) << name;
    used.insert(name.begin(), name.end());
    names.insert(name);
  }
  EXPECT_EQ(used.size(), 10u + 25u + 1u);  // digits, A-Y, '_'
  EXPECT_EQ(names.size(), 500u);
}

}  // namespace
}  // namespace glintex
