#pragma once
// Helpers that empty the program's work folders. They never follow a
// symbolic link: a link inside the folder is deleted as a link, its target
// is left alone. Failures are ignored; the helpers do as much as they can.
// Cost: one directory scan per folder visited.
#include <filesystem>
#include <string_view>

namespace glintex {

// Deletes every entry directly inside `folder` that is not a folder (files of
// any name, links, ...), except one named `keep` if given. Subfolders and
// their contents stay.
void EmptyFolderFiles(const std::filesystem::path& folder, std::string_view keep = {});

// Deletes every non-folder entry directly inside `folder`; an entry that
// refuses deletion gets the folder (and the entry) made writable and is
// deleted again. With `recurse`, every subfolder whose name does not begin
// with "." is emptied the same way and then removed. `folder` itself is never
// removed; a trailing separator is dropped first, so "/" names no folder.
void EmptyFolderTree(const std::filesystem::path& folder, bool recurse);

// True when `folder` is an existing folder without entries; false for a
// missing or unreadable folder and for anything that is not a folder.
bool IsFolderEmpty(const std::filesystem::path& folder);

}  // namespace glintex
