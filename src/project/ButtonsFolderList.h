#pragma once
// The side file "buttlist.dat": the list of known buttons folders, stored as
// a component stream of the Buttons Folder dialog's list box, a TListBox
// named flist. Only its Items.Strings matter; its layout properties and the
// OnDblClick binding are written for the platform's form reader and skipped
// when read.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glintex {

// The folder paths, in list order; an empty list when the stream holds no
// Items.Strings. Throws ComponentStreamError for a damaged stream, one that
// is not a TListBox, or items that are not strings.
std::vector<std::string> ReadButtonsFolderList(std::string_view stream);

// The list kept in the file `path`; empty when the file is missing. Throws
// std::runtime_error (ComponentStreamError for a damaged stream) when it
// cannot be read.
std::vector<std::string> LoadButtonsFolderListFile(const std::filesystem::path& path);

// The "buttlist.dat" stream for `folders`, with the list box's layout.
std::string WriteButtonsFolderList(const std::vector<std::string>& folders);

}  // namespace glintex
