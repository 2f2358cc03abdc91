// Replacing a folder's own files all at once: the new set in place or the
// old one untouched, and every other entry kept exactly as it was.
#include "base/StagedFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/AtomicFile.h"
#include "base/WriteFaults.h"
#include "support/FolderSnapshot.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::FolderSnapshot;
using testing::InodeOf;
using testing::SnapshotOf;
using testing::TemporaryEntriesIn;

bool Owned(std::string_view name) { return name.starts_with("own_"); }

class StagedFolderTest : public ::testing::Test {
 protected:
  StagedFolderTest() {
    t.Write("new/own_0", "new 0");
    t.Write("new/own_2", "new 2");
    t.Write("new/stray.txt", "not owned: never placed");
    fs::create_directories(t.path() / "new" / "own_dir");
    fs::create_directories(site);
  }
  ~StagedFolderTest() override { DisarmWriteFaults(); }

  // A folder replaced before: two owned files and the user's own entries.
  void OldFolder() {
    t.Write("site/pics/own_0", "old 0");
    t.Write("site/pics/own_1", "old 1");
    t.Write("site/pics/logo.txt", "the user's logo");
    t.Write("site/pics/sub/own_0", "the user's, in a sub-folder");
    t.Write("site/pics/sub/deeper/x", "x");
    fs::create_symlink("logo.txt", pics / "link");
    fs::permissions(pics / "sub", fs::perms(0750));
  }

  void Replace() {
    StagedFolder staged(pics, Owned);
    staged.PlaceFilesFrom(t.path() / "new");
    staged.Commit();
    staged.Finish();
  }

  testing::TestFolder t;
  const fs::path site = t.path() / "site";
  const fs::path pics = site / "pics";
};

TEST_F(StagedFolderTest, OwnedFilesAreReplacedAndEverythingElseStaysAsItWas) {
  OldFolder();
  const ino_t logo = InodeOf(pics / "logo.txt");
  const ino_t inner = InodeOf(pics / "sub" / "own_0");

  StagedFolder staged(pics, Owned);
  staged.PlaceFilesFrom(t.path() / "new");
  EXPECT_EQ(ReadWholeFile(pics / "own_0"), "old 0");  // nothing changes before the commit
  staged.Commit();
  // Until Finish the old set's own_1 is still there for a page that names it.
  EXPECT_EQ(ReadWholeFile(pics / "own_1"), "old 1");
  staged.Finish();

  const FolderSnapshot expected = {
      {"own_0", {'f', "new 0"}},
      {"own_2", {'f', "new 2"}},
      {"logo.txt", {'f', "the user's logo"}},
      {"link", {'l', "logo.txt"}},
      {"sub", {'d', ""}},
      {"sub/own_0", {'f', "the user's, in a sub-folder"}},
      {"sub/deeper", {'d', ""}},
      {"sub/deeper/x", {'f', "x"}},
  };
  EXPECT_EQ(SnapshotOf(pics), expected);
  // The user's files are the same files, not copies; folders keep their mode.
  EXPECT_EQ(InodeOf(pics / "logo.txt"), logo);
  EXPECT_EQ(InodeOf(pics / "sub" / "own_0"), inner);
  EXPECT_EQ(fs::status(pics / "sub").permissions(), fs::perms(0750));
  EXPECT_EQ(TemporaryEntriesIn(site), "");
  EXPECT_EQ(SnapshotOf(site).size(), expected.size() + 1);
}

TEST_F(StagedFolderTest, AMissingFolderIsMadeAndAnEmptyOneFilled) {
  for (const bool exists : {false, true}) {
    fs::remove_all(pics);
    if (exists) fs::create_directories(pics);
    Replace();
    EXPECT_EQ(SnapshotOf(pics), (FolderSnapshot{{"own_0", {'f', "new 0"}}, {"own_2", {'f', "new 2"}}}))
        << exists;
    EXPECT_EQ(TemporaryEntriesIn(site), "");
  }
}

// Given up before the commit, or put back after it: as if nothing happened.
TEST_F(StagedFolderTest, AnAbandonedOrRevertedReplacementLeavesTheFolderAsItWas) {
  for (const bool exists : {false, true}) {
    for (const bool commit : {false, true}) {
      fs::remove_all(pics);
      if (exists) OldFolder();
      const FolderSnapshot before = SnapshotOf(site);
      {
        StagedFolder staged(pics, Owned);
        staged.PlaceFilesFrom(t.path() / "new");
        if (commit) {
          staged.Commit();
          staged.Revert();
        }
      }
      EXPECT_EQ(SnapshotOf(site), before) << exists << commit;
    }
  }
}

TEST_F(StagedFolderTest, ALinkToAFolderIsKeptAndTheFolderItLeadsToIsReplaced) {
  t.Write("elsewhere/own_0", "old 0");
  t.Write("elsewhere/mine.txt", "mine");
  fs::create_directory_symlink(t.path() / "elsewhere", pics);
  Replace();
  EXPECT_TRUE(fs::is_symlink(pics));
  EXPECT_EQ(SnapshotOf(t.path() / "elsewhere"),
            (FolderSnapshot{{"own_0", {'f', "new 0"}}, {"own_2", {'f', "new 2"}},
                            {"mine.txt", {'f', "mine"}}}));
  EXPECT_EQ(TemporaryEntriesIn(t.path()), "");
}

TEST_F(StagedFolderTest, AFileWhereTheFolderShouldBeIsRefusedAndLeftAlone) {
  t.Write("site/pics", "a file");
  try {
    StagedFolder staged(pics, Owned);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(pics.string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(SnapshotOf(site), (FolderSnapshot{{"pics", {'f', "a file"}}}));
}

// A run killed at any point leaves litter that the next run tidies away,
// putting back what was the user's.
TEST_F(StagedFolderTest, WhatAKilledRunLeftIsTidiedByTheNextOne) {
  OldFolder();
  const FolderSnapshot before = SnapshotOf(pics);
  // A staging folder given up half-way: new files, a second name of the
  // user's logo, an unfinished copy, and a file the user put there.
  const fs::path staging = site / ".pics.glintex-new-0123abcd";
  t.Write("site/.pics.glintex-new-0123abcd/own_0", "half");
  fs::create_hard_link(pics / "logo.txt", staging / "logo.txt");
  t.Write("site/.pics.glintex-new-0123abcd/sub/deeper/x.glintex-part", "x but cut");
  t.Write("site/.pics.glintex-new-0123abcd/notes.txt", "the user's notes");
  // Not a leftover of this folder: another folder's, and a name that only
  // looks like one.
  t.Write("site/.other.glintex-new-0123abcd/own_0", "other");
  t.Write("site/.pics.glintex-new-X/own_0", "not ours");

  { StagedFolder staged(pics, Owned); }

  FolderSnapshot expected = before;
  expected["notes.txt"] = {'f', "the user's notes"};
  EXPECT_EQ(SnapshotOf(pics), expected);
  EXPECT_FALSE(fs::exists(staging));
  EXPECT_TRUE(fs::exists(site / ".other.glintex-new-0123abcd" / "own_0"));
  EXPECT_TRUE(fs::exists(site / ".pics.glintex-new-X" / "own_0"));
}

// Where the file system cannot exchange two folders, two renames do it; a
// run killed between them left no folder at all, and the next run puts the
// old one back.
TEST_F(StagedFolderTest, WithoutAnExchangeTwoRenamesDoAndAKillBetweenThemIsRepaired) {
  OldFolder();
  const FolderSnapshot before = SnapshotOf(pics);
  // The exchange is the last write step of a replacement.
  DisarmWriteFaults();
  Replace();
  const long exchange = WriteStepsTaken();
  fs::remove_all(pics);
  OldFolder();

  // The exchange refused as a file system without it refuses it.
  ArmWriteFault(exchange, WriteFaultAction::Fail, EINVAL);
  Replace();
  EXPECT_EQ(ReadWholeFile(pics / "own_0"), "new 0");
  EXPECT_EQ(ReadWholeFile(pics / "logo.txt"), "the user's logo");
  EXPECT_FALSE(fs::exists(pics / "own_1"));
  EXPECT_EQ(TemporaryEntriesIn(site), "");

  // Killed right after the old folder stepped aside.
  fs::remove_all(pics);
  OldFolder();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The exchange refused, the old folder moved aside, killed before the
    // new one takes its name.
    ArmWriteFault(exchange, WriteFaultAction::Fail, EINVAL);
    AddWriteFault(exchange + 2, WriteFaultAction::Kill);
    try {
      Replace();
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  DisarmWriteFaults();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(fs::exists(pics));
  { StagedFolder staged(pics, Owned); }
  EXPECT_EQ(SnapshotOf(pics), before);
  EXPECT_EQ(TemporaryEntriesIn(site), "");
}

// Where the file system refuses a second name for a file, the user's file is
// copied whole (bytes, permissions, time), the original then goes with the
// old folder, and a copy cut off by a kill is tidied away.
TEST_F(StagedFolderTest, WhereLinksAreRefusedTheUsersFilesAreCopiedWhole) {
  fs::remove_all(t.path() / "new");
  t.Write("new/own_0", "new 0");
  t.Write("site/pics/logo.txt", "the user's logo");
  fs::permissions(pics / "logo.txt", fs::perms(0640));
  const auto time = fs::last_write_time(pics / "logo.txt") - std::chrono::hours(24);
  fs::last_write_time(pics / "logo.txt", time);
  // Steps: the staging folder, the link of own_0, the link of logo.txt.
  constexpr long kLogoLink = 3;

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ArmWriteFault(kLogoLink, WriteFaultAction::Fail, EPERM);
    AddWriteFault(kLogoLink + 2, WriteFaultAction::Kill);  // as the copy is written
    Replace();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_NE(TemporaryEntriesIn(site), "");

  ArmWriteFault(kLogoLink, WriteFaultAction::Fail, EPERM);
  Replace();
  EXPECT_EQ(SnapshotOf(pics), (FolderSnapshot{{"own_0", {'f', "new 0"}},
                                              {"logo.txt", {'f', "the user's logo"}}}));
  EXPECT_EQ(fs::status(pics / "logo.txt").permissions(), fs::perms(0640));
  EXPECT_EQ(fs::last_write_time(pics / "logo.txt"), time);
  EXPECT_EQ(TemporaryEntriesIn(site), "");
}

// Every step that writes, failed in turn from the first to the last: the
// folder is as it was after each, and the replacement says which file.
TEST_F(StagedFolderTest, AFailureAtAnyWriteStepLeavesTheFolderAsItWas) {
  OldFolder();
  const FolderSnapshot before = SnapshotOf(site);
  for (long step = 1;; ++step) {
    ArmWriteFault(step, WriteFaultAction::Fail, ENOSPC);
    try {
      Replace();
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos)
          << step << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(pics.string()), std::string::npos) << e.what();
      EXPECT_EQ(SnapshotOf(site), before) << "step " << step;
      continue;
    }
    ASSERT_LT(WriteStepsTaken(), step) << "step " << step << " failed and was not reported";
    break;
  }
  EXPECT_EQ(ReadWholeFile(pics / "own_2"), "new 2");
  EXPECT_EQ(TemporaryEntriesIn(site), "");
}

}  // namespace
}  // namespace glintex
