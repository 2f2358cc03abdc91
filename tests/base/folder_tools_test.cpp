/*
 * Tests EmptyFolderFiles, EmptyFolderTree and IsFolderEmpty on throwaway folders. The cases cover
 * which entries each one removes or counts, that links are removed or skipped without touching
 * their targets, and that missing paths and plain files are left alone. They also check that
 * read-only entries still go when the process has no special rights.
 */
#include "base/FolderTools.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

using glintex::testing::TestFolder;

// Counts only the direct entries of the folder, not those of its subfolders.
std::size_t EntryCount(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Runs `body` in a child process without root's right to ignore folder
// permissions (as user "nobody" when the tests run as root), so that the
// read-only cases meet the refusal they are about. Returns the child's verdict.
bool RunWithoutPrivileges(const fs::path& ownedTree, const std::function<bool()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Running as root, the child first hands the whole tree to uid and gid 65534, so that after
    // dropping rights it still owns the tree and can change its modes.
    if (::geteuid() == 0) {
      constexpr uid_t kNobody = 65534;
      for (const auto& e : fs::recursive_directory_iterator(ownedTree)) {
        ::lchown(e.path().c_str(), kNobody, kNobody);
      }
      ::lchown(ownedTree.c_str(), kNobody, kNobody);
      // Exit code 3 means the rights could not be dropped; the parent reads it as a failure.
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    }
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // True only when the child exited normally with code 0; a crash or a signal counts as failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderToolsTest, EmptyFolderFilesDeletesFilesOnlyAndNeverFollowsLinks) {
  TestFolder t;
  const fs::path work = t.path() / "Laps";
  t.Write("Laps/0.bmp", "x");
  t.Write("Laps/.hidden", "x");
  t.Write("Laps/no-extension", "x");
  t.Write("Laps/sub/inner.bmp", "x");
  const fs::path outsideFile = t.Write("outside/keep.txt", "keep");
  fs::create_symlink(outsideFile, work / "file-link");
  fs::create_symlink(t.path() / "outside", work / "folder-link");

  EmptyFolderFiles(work.string() + "/");

  EXPECT_TRUE(fs::exists(work / "sub" / "inner.bmp"));
  // Both links went as entries along with every file, dot files included; only "sub" is left.
  EXPECT_EQ(EntryCount(work), 1u);  // only the subfolder is left
  EXPECT_TRUE(fs::exists(outsideFile));
  // The link targets outside are untouched.
  EXPECT_EQ(EntryCount(t.path() / "outside"), 1u);
}

TEST(FolderToolsTest, EmptyFolderTreeRemovesSubfoldersButKeepsDotFoldersAndItself) {
  TestFolder t;
  const fs::path work = t.path() / "preview";
  t.Write("preview/preview.html", "x");
  t.Write("preview/ABCD1234_XYZ/normal_0.png", "x");
  t.Write("preview/ABCD1234_XYZ/deeper/more/over_0.png", "x");
  t.Write("preview/.keep/secret", "x");
  t.Write("preview/.dotfile", "x");
  const fs::path outside = t.Write("outside/keep.txt", "keep");
  fs::create_symlink(t.path() / "outside", work / "link-to-outside");

  EmptyFolderTree(work.string() + "/", true);

  ASSERT_TRUE(fs::is_directory(work));
  // Only ".keep" is left: the files, the dot file, the link and the nested folders are all gone.
  EXPECT_EQ(EntryCount(work), 1u);
  EXPECT_TRUE(fs::exists(work / ".keep" / "secret"));
  EXPECT_TRUE(fs::exists(outside));
}

TEST(FolderToolsTest, EmptyFolderTreeWithoutRecursionKeepsSubfolders) {
  TestFolder t;
  t.Write("project/osnova.dat", "x");
  t.Write("project/sub/a", "x");
  // Without recursion only the files go, and "sub" keeps its contents.
  EmptyFolderTree(t.path() / "project", false);
  EXPECT_EQ(EntryCount(t.path() / "project"), 1u);
  EXPECT_TRUE(fs::exists(t.path() / "project" / "sub" / "a"));
}

TEST(FolderToolsTest, EmptyFolderTreeDeletesReadOnlyFilesInReadOnlyFolders) {
  TestFolder t;
  const fs::path work = t.path() / "project";
  t.Write("project/slikaa.png", "x");
  t.Write("project/locked/inner.png", "x");
  t.Write("project/unreadable/inner.png", "x");

  // The modes are set inside the child, which owns the tree once its rights are dropped. The
  // folder itself, "locked" and "unreadable" all refuse the writes or reads a removal needs.
  const bool ok = RunWithoutPrivileges(t.path(), [&] {
    // Read-only entries in folders that refuse writing and reading.
    ::chmod((work / "slikaa.png").c_str(), 0444);
    ::chmod((work / "locked" / "inner.png").c_str(), 0444);
    ::chmod((work / "locked").c_str(), 0555);
    ::chmod((work / "unreadable").c_str(), 0);
    ::chmod(work.c_str(), 0555);
    // Even so, everything below the folder must go, while the folder itself stays.
    EmptyFolderTree(work, true);
    std::error_code ec;
    return fs::is_directory(work, ec) && fs::is_empty(work, ec) && !ec;
  });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(fs::is_directory(work));
}

TEST(FolderToolsTest, HelpersIgnoreMissingFolders) {
  TestFolder t;
  EmptyFolderFiles(t.path() / "missing");
  EmptyFolderTree(t.path() / "missing", true);
  EXPECT_FALSE(fs::exists(t.path() / "missing"));
  // A file named as the folder is not touched either.
  const fs::path file = t.Write("file", "x");
  // A plain file passed as the folder is not deleted.
  EmptyFolderTree(file, true);
  EXPECT_TRUE(fs::exists(file));
}

TEST(FolderToolsTest, IsFolderEmpty) {
  TestFolder t;
  fs::create_directories(t.path() / "empty");
  t.Write("dotonly/.x", "x");
  t.Write("full/a.png", "x");
  t.Write("file", "x");
  fs::create_directories(t.path() / "withsub" / "sub");

  // A folder counts as empty only with no entries at all: a dot file or a subfolder makes it
  // non-empty, and a missing path, a file, "/" and "" are never empty.
  EXPECT_TRUE(IsFolderEmpty(t.path() / "empty"));
  EXPECT_TRUE(IsFolderEmpty(t.path().string() + "/empty/"));
  EXPECT_FALSE(IsFolderEmpty(t.path() / "dotonly"));
  EXPECT_FALSE(IsFolderEmpty(t.path() / "full"));
  EXPECT_FALSE(IsFolderEmpty(t.path() / "withsub"));
  EXPECT_FALSE(IsFolderEmpty(t.path() / "missing"));
  EXPECT_FALSE(IsFolderEmpty(t.path() / "file"));
  EXPECT_FALSE(IsFolderEmpty("/"));
  EXPECT_FALSE(IsFolderEmpty(""));
}

}  // namespace
}  // namespace glintex
