#pragma once
// Copies the rendered pictures (or any folder) into the picture folder
// beside an HTML file.
#include <filesystem>

namespace glintex {

// Copies every entry of `source` into `destination`, which is created with
// any missing parents. Sub-folders are copied by recursion; files that are
// already in the destination are never overwritten. Failures are not
// reported: whatever can be copied is.
//
// Both names are taken as folders whether or not they end in a separator.
// Nothing below either root is followed through a symbolic link: links in
// the source are skipped, and a link (or any entry) already in the
// destination is left alone, so nothing is read from outside the source and
// nothing is written outside the destination. Only regular files and
// folders are copied. A destination inside the source is not copied into
// itself. Cost: one directory scan per folder, one read and write per file.
void CopyFolder(const std::filesystem::path& source, const std::filesystem::path& destination);

// The same, except that each file is placed as a hard link to the source
// file where the file system allows it (one directory entry instead of a
// second write of the bytes), else copied. Only for sources whose files are
// replaced by rename and never rewritten in place, such as the work folders:
// a later change of the source then never reaches the destination.
void LinkOrCopyFolder(const std::filesystem::path& source,
                      const std::filesystem::path& destination);

}  // namespace glintex
