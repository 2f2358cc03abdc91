#pragma once
// Tidying the folders that replacing a folder leaves beside it: the staging
// folder of a replacement that failed or was killed, and the old folder once
// the new one is in place. Only what is provably the program's own, or a
// second name or an exact copy of what the live folder holds, is deleted;
// anything else the live folder lacks is moved back into it, and whatever
// is left stays where it is. So a user's file is never lost, even when a
// run was killed half-way or the user changed the folder meanwhile.
#include <functional>
#include <string>
#include <string_view>

namespace glintex {

// Which names directly inside a replaced folder belong to the program (the
// files it writes there and replaces each time).
using OwnedNames = std::function<bool(std::string_view name)>;

// A copy being made into a staging folder has this ending until it is
// complete, so a copy cut off by a kill is known as one.
inline constexpr std::string_view kPartialCopyEnding = ".glintex-part";

// Tidies the folder `leftover` of the open folder `parentDir` against the
// live folder `live` beside it (which may be missing), then removes
// `leftover` if nothing is left in it. A file directly in it whose name is
// owned is deleted; so is any entry, at any depth, that is the same file as
// the live folder's entry at the same place, or a file or link with the same
// contents, or an unfinished copy. Other entries the live folder lacks are
// moved there. Removals and moves are not write steps of the test seam: a
// tidy never fails an export, it only leaves litter for the next one.
// True when `leftover` is gone.
bool TidyLeftoverFolder(int parentDir, const std::string& leftover, const std::string& live,
                        const OwnedNames& owned);

}  // namespace glintex
