// CopyFolder: what it copies, what it never overwrites, and that it neither
// reads through links out of the source nor writes outside the destination.
#include "base/CopyFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/AtomicFile.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::TestFolder;

// Every entry below `folder` as a relative path, links marked with "@".
std::set<std::string> Tree(const fs::path& folder) {
  // The recursive iterator does not descend through folder links, so a linked folder shows up as a
  // single entry marked "@".
  std::set<std::string> out;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string rel = it->path().lexically_relative(folder).string();
    out.insert(it->is_symlink() ? rel + "@" : rel);
  }
  return out;
}

// The destination lies two levels deep, so CopyFolder has to create its parents; "outside" is
// where the test links point.
class CopyFolderTest : public ::testing::Test {
 protected:
  TestFolder root;
  const fs::path src = root.path() / "Koda";
  const fs::path dst = root.path() / "site" / "pics";
  const fs::path outside = root.path() / "outside";
};

TEST_F(CopyFolderTest, CopiesFilesAndSubFoldersWithOrWithoutTrailingSeparators) {
  const std::string big(200000, 'x');  // more than one buffer
  root.Write("Koda/normal_0.png", "n0");
  root.Write("Koda/.hidden", "h");
  root.Write("Koda/sub/deeper/over_0.png", big);
  fs::create_directories(src / "empty");

  // Three spellings of the same pair: plain, trailing separators on both, and a doubled separator
  // on the source; each run starts with no "site" folder.
  for (const auto& [from, to] : {std::pair{src.string(), dst.string()},
                                 std::pair{src.string() + "/", dst.string() + "/"},
                                 std::pair{src.string() + "//", dst.string()}}) {
    SCOPED_TRACE(from + " -> " + to);
    fs::remove_all(root.path() / "site");
    CopyFolder(from, to);  // creates the destination and its parents
    EXPECT_EQ(Tree(dst), (std::set<std::string>{"normal_0.png", ".hidden", "sub", "sub/deeper",
                                                "sub/deeper/over_0.png", "empty"}));
    EXPECT_EQ(ReadWholeFile(dst / "normal_0.png"), "n0");
    EXPECT_EQ(ReadWholeFile(dst / "sub" / "deeper" / "over_0.png"), big);
  }
}

TEST_F(CopyFolderTest, KeepsTheModificationTime) {
  const fs::path file = root.Write("Koda/normal_0.png", "n0");
  // Fifty hours back, so a copy stamped with the current time would not match.
  const auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(50);
  fs::last_write_time(file, stamp);
  CopyFolder(src, dst);
  EXPECT_EQ(fs::last_write_time(dst / "normal_0.png"), stamp);
}

TEST_F(CopyFolderTest, NeverOverwritesAFileThatIsAlreadyThere) {
  root.Write("Koda/normal_0.png", "new");
  root.Write("Koda/over_0.png", "new");
  root.Write("Koda/sub/a.txt", "new");
  root.Write("site/pics/normal_0.png", "kept");
  root.Write("site/pics/sub/a.txt", "kept");
  // The copy skips this name without error, and the folder stays a folder.
  fs::create_directories(dst / "over_0.png");  // a folder where a file would go

  CopyFolder(src, dst);

  EXPECT_EQ(ReadWholeFile(dst / "normal_0.png"), "kept");
  EXPECT_EQ(ReadWholeFile(dst / "sub" / "a.txt"), "kept");
  EXPECT_TRUE(fs::is_directory(dst / "over_0.png"));
}

TEST_F(CopyFolderTest, LinksInTheSourceAreNotFollowed) {
  root.Write("outside/secret.txt", "private");
  root.Write("Koda/normal_0.png", "n0");
  // A file link, a folder link and a dangling link; none of them may turn up in the destination.
  fs::create_symlink(outside / "secret.txt", src / "over_0.png");
  fs::create_directory_symlink(outside, src / "sub");
  fs::create_symlink(root.path() / "nowhere", src / "dangling");

  CopyFolder(src, dst);

  EXPECT_EQ(Tree(dst), std::set<std::string>{"normal_0.png"});
}

TEST_F(CopyFolderTest, NothingIsWrittenThroughALinkInTheDestination) {
  root.Write("outside/target.png", "untouched");
  root.Write("Koda/normal_0.png", "n0");
  root.Write("Koda/sub/over_0.png", "o0");
  fs::create_directories(dst);
  // The destination already holds links under the names the copy would use; they must stay links,
  // and their targets must not change.
  fs::create_symlink(outside / "target.png", dst / "normal_0.png");
  fs::create_directory_symlink(outside, dst / "sub");

  CopyFolder(src, dst);

  EXPECT_EQ(ReadWholeFile(outside / "target.png"), "untouched");
  EXPECT_EQ(Tree(outside), std::set<std::string>{"target.png"});
  EXPECT_EQ(Tree(dst), (std::set<std::string>{"normal_0.png@", "sub@"}));
}

TEST_F(CopyFolderTest, ADestinationInsideTheSourceIsNotCopiedIntoItself) {
  root.Write("Koda/normal_0.png", "n0");
  root.Write("Koda/sub/over_0.png", "o0");
  // The destination sits inside the source; the expected tree has no "sub/copy", so the copy does
  // not walk into its own output.
  const fs::path inside = src / "sub" / "copy";

  CopyFolder(src, inside);

  EXPECT_EQ(Tree(inside), (std::set<std::string>{"normal_0.png", "sub", "sub/over_0.png"}));
}

TEST_F(CopyFolderTest, OnlyFilesAndFoldersAreCopied) {
  root.Write("Koda/normal_0.png", "n0");
  // A named pipe is neither a file nor a folder, so it is skipped.
  ASSERT_EQ(::mkfifo((src / "pipe").c_str(), 0600), 0);  // opening it would block
  CopyFolder(src, dst);
  EXPECT_EQ(Tree(dst), std::set<std::string>{"normal_0.png"});
}

TEST_F(CopyFolderTest, AMissingSourceStillMakesTheDestinationAndCopiesNothing) {
  // A missing source raises nothing: the destination is created and stays empty.
  CopyFolder(root.path() / "no such folder", dst);
  EXPECT_TRUE(fs::is_directory(dst));
  EXPECT_TRUE(Tree(dst).empty());
}

}  // namespace
}  // namespace glintex
