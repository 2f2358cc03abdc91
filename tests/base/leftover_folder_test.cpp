// Tidying what a replacement left beside a folder: only the program's own
// files and exact duplicates of the live folder's entries are deleted; what
// the live folder lacks goes back into it; nothing else is touched.
#include "base/LeftoverFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/FileDescriptor.h"
#include "support/FolderSnapshot.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::FolderSnapshot;
using testing::SnapshotOf;

bool Owned(std::string_view name) { return name.starts_with("own_"); }

TEST(LeftoverFolderTest, DeletesOnlyWhatIsOwnedOrDuplicatedAndMovesBackWhatTheLiveFolderLacks) {
  const testing::TestFolder t;
  t.Write("live/same-file", "one file, two names");
  t.Write("live/same-bytes", "copied");
  t.Write("live/other-bytes", "the live one");
  t.Write("live/own_0", "live's own");
  t.Write("live/sub/own_0", "the user's file in a sub-folder");
  fs::create_symlink("a", t.path() / "live" / "same-link");
  fs::create_symlink("a", t.path() / "live" / "other-link");

  const fs::path left = t.path() / "left";
  fs::create_directories(left);
  fs::create_hard_link(t.path() / "live" / "same-file", left / "same-file");
  t.Write("left/same-bytes", "copied");
  t.Write("left/other-bytes", "the leftover one");
  t.Write("left/own_0", "the old set's");
  t.Write("left/own_5", "the old set's, not in the new one");
  t.Write("left/sub/own_0", "not the same: owned names count only at the top");
  t.Write("left/half.png.glintex-part", "cut");
  fs::create_symlink("a", left / "same-link");
  fs::create_symlink("b", left / "other-link");
  t.Write("left/added-meanwhile", "the user's");
  t.Write("left/new-folder/inside", "the user's");

  const FileDescriptor parent(::open(t.path().c_str(), O_RDONLY | O_DIRECTORY));
  EXPECT_FALSE(TidyLeftoverFolder(parent.get(), "left", "live", Owned));

  // Kept: what differs from the live folder's entry of the same name.
  EXPECT_EQ(SnapshotOf(left), (FolderSnapshot{{"other-bytes", {'f', "the leftover one"}},
                                              {"other-link", {'l', "b"}},
                                              {"sub", {'d', ""}},
                                              {"sub/own_0", {'f', "not the same: owned names count only at the top"}}}));
  // Moved back: what the live folder lacked.
  EXPECT_EQ(ReadWholeFile(t.path() / "live" / "added-meanwhile"), "the user's");
  EXPECT_EQ(ReadWholeFile(t.path() / "live" / "new-folder" / "inside"), "the user's");
  EXPECT_EQ(ReadWholeFile(t.path() / "live" / "same-file"), "one file, two names");
  EXPECT_EQ(ReadWholeFile(t.path() / "live" / "own_0"), "live's own");
  EXPECT_FALSE(fs::exists(t.path() / "live" / "own_5"));

  // With the differences gone, the leftover goes too.
  fs::remove(left / "other-bytes");
  fs::remove(left / "other-link");
  fs::remove(left / "sub" / "own_0");
  EXPECT_TRUE(TidyLeftoverFolder(parent.get(), "left", "live", Owned));
  EXPECT_FALSE(fs::exists(left));
}

TEST(LeftoverFolderTest, WithoutALiveFolderOnlyOwnedFilesGo) {
  const testing::TestFolder t;
  t.Write("left/own_0", "own");
  t.Write("left/mine", "the user's");
  const FileDescriptor parent(::open(t.path().c_str(), O_RDONLY | O_DIRECTORY));
  EXPECT_FALSE(TidyLeftoverFolder(parent.get(), "left", "live", Owned));
  EXPECT_EQ(SnapshotOf(t.path() / "left"), (FolderSnapshot{{"mine", {'f', "the user's"}}}));
  EXPECT_TRUE(TidyLeftoverFolder(parent.get(), "gone", "live", Owned));
}

}  // namespace
}  // namespace glintex
