#pragma once
// Writing the files of the program's own work folders (Koda), where a bar's
// pictures are rendered and from where they are linked into the picture
// folders beside exported pages. A picture goes straight to its final name in
// a new file: no temporary file, no rename, one directory entry per picture.
#include <filesystem>
#include <string_view>

namespace glintex {

// Creates `target` as a new file holding `bytes`. An entry already there
// (an older file, a link) is removed first and never written through, so a
// hard link made from an older file elsewhere keeps the older contents. A
// write that fails removes the partly written file and throws
// std::runtime_error with the path and the reason. A crash can leave a
// partly written file, which is why this is only for work folders that are
// emptied at start and rebuilt whenever needed; files the user sees are
// written with WriteFileAtomically.
void WriteWorkFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace glintex
