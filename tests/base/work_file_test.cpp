// Work files: written straight to their name as new files, never through an
// older file or a link, and never left half-written after a failure.
#include "base/WorkFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/AtomicFile.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;

// Counts this process's open descriptors by listing /proc/self/fd. The iterator's own descriptor
// is counted in each call alike, so counts taken before and after still compare.
std::ptrdiff_t OpenDescriptors() {
  return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

TEST(WorkFileTest, WritesANewFileAndNeverChangesWhatAnOlderOneWasLinkedTo) {
  const testing::TestFolder t;
  const fs::path work = t.path() / "work";
  const fs::path exported = t.path() / "exported";
  fs::create_directories(work);
  fs::create_directories(exported);
  const fs::path outside = t.Write("outside.txt", "outside");

  // The length-6 string holds a NUL byte, so the file must keep every byte and not stop where a C
  // string would end.
  WriteWorkFile(work / "a.png", std::string("fir\0st", 6));
  EXPECT_EQ(ReadWholeFile(work / "a.png"), std::string("fir\0st", 6));
  // The hard link shares the file with work/a.png, so rewriting a.png in place would also change
  // the exported copy.
  fs::create_hard_link(work / "a.png", exported / "a.png");
  fs::create_symlink(outside, work / "b.png");
  // A dangling link: writing through it would create "nowhere".
  fs::create_symlink(t.path() / "nowhere", work / "c.png");

  // Each name (plain file, link to a file, dangling link) must come out as a new regular file
  // holding the new bytes.
  for (const char* name : {"a.png", "b.png", "c.png"}) {
    WriteWorkFile(work / name, "second");
    EXPECT_EQ(ReadWholeFile(work / name), "second") << name;
    EXPECT_FALSE(fs::is_symlink(work / name)) << name;
  }
  EXPECT_EQ(ReadWholeFile(exported / "a.png"), std::string("fir\0st", 6));
  EXPECT_EQ(ReadWholeFile(outside), "outside");
  EXPECT_FALSE(fs::exists(t.path() / "nowhere"));
}

TEST(WorkFileTest, AFailedWriteLeavesNoFileAndClosesWhatItOpened) {
  const testing::TestFolder t;
  t.Write("folder/inner", "x");
  const std::ptrdiff_t before = OpenDescriptors();

  // A folder standing at the name is refused, and the folder itself is kept.
  EXPECT_THROW(WriteWorkFile(t.path() / "folder", "bad"), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(t.path() / "folder"));
  // A parent folder that does not exist also throws.
  EXPECT_THROW(WriteWorkFile(t.path() / "missing" / "f", "x"), std::runtime_error);

  // A write that stops half-way, the way a full disk stops it.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error rather than killing the
  // test process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Sixteen bytes lets the 4096-byte write start, then cuts it short.
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  try {
    WriteWorkFile(t.path() / "big.png", std::string(4096, 'x'));
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("big.png"), std::string::npos) << e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  // The handler goes back only after the old limit, so nothing written later is cut off or killed.
  std::signal(SIGXFSZ, oldHandler);

  // The partly written file is removed, not left under its name.
  EXPECT_FALSE(fs::exists(t.path() / "big.png"));
  // An equal count shows each failure path closed every descriptor it opened.
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace glintex
