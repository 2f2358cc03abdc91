/*
 * Tests WriteFileAtomically, StagedFile and ReadWholeFile in a fresh temporary folder per test. A
 * write replaces the target whole in either mode, a failure keeps the old file, a staged file
 * reaches the target only on Commit, and reads refuse missing or oversized files. The entry counts
 * after each case check that no temporary file is left behind.
 */
#include "base/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace glintex {
namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named from the run's random seed and the test's name, and wiped before and after each test.
    dir_ = fs::temp_directory_path() /
           ("glintex-atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesTheTargetAndLeavesNoTemporaryFile) {
  for (const WriteMode mode : {WriteMode::Durable, WriteMode::WorkFile}) {
    const fs::path target = dir_ / (mode == WriteMode::Durable ? "a.txt" : "b.txt");
    WriteFileAtomically(target, "first", mode);
    // The 7 bytes hold a NUL in the middle, so the content must be written by length and not stop
    // at the NUL.
    WriteFileAtomically(target, std::string("sec\0ond", 7), mode);
    EXPECT_EQ(ReadWholeFile(target), std::string("sec\0ond", 7));
  }
  // Only a.txt and b.txt are left.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(AtomicFileTest, FailureKeepsTheOldFile) {
  const fs::path target = dir_ / "keep.txt";
  WriteFileAtomically(target, "good");
  fs::create_directories(dir_ / "sub");
  // Renaming a file over a non-empty folder fails: the folder must stay.
  WriteFileAtomically(dir_ / "sub" / "x", "x");
  // The target is a folder that holds a file, so the final rename fails.
  EXPECT_THROW(WriteFileAtomically(dir_ / "sub", "bad"), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(dir_ / "sub"));
  EXPECT_EQ(ReadWholeFile(target), "good");
  EXPECT_THROW(WriteFileAtomically(dir_ / "missing" / "f", "x"), std::runtime_error);
  // keep.txt and sub: the failed writes left no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(AtomicFileTest, AStagedFileReplacesTheTargetOnlyWhenCommitted) {
  const fs::path target = dir_ / "page.html";
  WriteFileAtomically(target, "good");
  {
    // Destroyed without Commit, it leaves the target as it was and removes its staged file, so the
    // count below is 1.
    const StagedFile dropped(target, "never committed");
    EXPECT_EQ(ReadWholeFile(target), "good");
  }
  EXPECT_EQ(ReadWholeFile(target), "good");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  StagedFile staged(target, "better");
  EXPECT_EQ(ReadWholeFile(target), "good");
  staged.Commit();
  EXPECT_EQ(ReadWholeFile(target), "better");
  // A second Commit on the same staged file is a logic error.
  EXPECT_THROW(staged.Commit(), std::logic_error);
  EXPECT_THROW(StagedFile(dir_ / "missing" / "f", "x"), std::runtime_error);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Counts this process's open descriptors through /proc/self/fd; the iterator's own descriptor is
// counted in both calls, so the before and after counts still compare.
std::ptrdiff_t OpenDescriptors() {
  return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

TEST_F(AtomicFileTest, FailuresCloseTheTemporaryFile) {
  fs::create_directories(dir_ / "sub" / "inner");
  const std::ptrdiff_t before = OpenDescriptors();
  // A failing rename (over a non-empty folder) and a failing write (over the
  // file size limit, the way a full disk fails) each close what they opened.
  EXPECT_THROW(WriteFileAtomically(dir_ / "sub", "bad"), std::runtime_error);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // With SIGXFSZ ignored, writing past the size limit fails with an error instead of ending the
  // process; the 4096 bytes far exceed the 16-byte limit.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_THROW(WriteFileAtomically(dir_ / "big", std::string(4096, 'x')), std::runtime_error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_FALSE(fs::exists(dir_ / "big"));
  // Only sub is left: the oversized write removed its temporary file and created no "big".
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, ReadRefusesMissingAndOversizedFiles) {
  EXPECT_THROW(ReadWholeFile(dir_ / "nope"), std::runtime_error);
  WriteFileAtomically(dir_ / "big", std::string(100, 'x'));
  // The second argument is the largest size allowed: 100 bytes fail with 99 and pass with 100.
  EXPECT_THROW(ReadWholeFile(dir_ / "big", 99), std::runtime_error);
  EXPECT_EQ(ReadWholeFile(dir_ / "big", 100).size(), 100u);
}

}  // namespace
}  // namespace glintex
