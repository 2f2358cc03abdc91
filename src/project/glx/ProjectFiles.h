#pragma once
// Saving a project to a ".glx" file and opening one, as pure file work: the
// caller gathers the snapshot from its controls and applies what an open
// returns. Every failure throws (std::runtime_error and its kinds, with a
// message for the user); nothing is reported here.
#include <filesystem>

#include "base/RandomSource.h"
#include "project/AppFolders.h"
#include "project/glx/LayoutMember.h"
#include "project/glx/ProjectSnapshot.h"

namespace glintex {

// Writes `snapshot` as the project file `target`:
//  1. the members are written anew in the temp folder: "FontFileA.dat",
//     "FontFileB.dat", "listfile.dat", "osnova.dat", and "subentries.dat"
//     when some entry has sub-entries;
//  2. pictures: when both picture files of the snapshot exist they are
//     re-encoded as opaque PNGs "slikaa.png" and "slikab.png"; otherwise the
//     project folder's "slikaa.png" and "slikab.png" (the pictures of the
//     project opened before) are copied when present; the same for the
//     sub-menu buttons' own templates, "submenua.png" and "submenub.png",
//     when the snapshot has some;
//  3. the container is packed from "ena.inf" (program folder) and the
//     members in that order, then the pictures, then the sub-menu pictures
//     (both or neither), then the sub-entries, and
//     written beside `target`
//     before it is renamed over it, so a failure at any step leaves `target`
//     as it was;
//  4. the temp and pack folders are emptied, also after a failure.
void SaveProjectFile(const ProjectSnapshot& snapshot, const AppFolders& folders,
                     const std::filesystem::path& target);

// Empties the files of the temp folder and of its pack folder (failures are
// ignored), as after every save and after a cancelled Save Project As.
void EmptySaveFolders(const AppFolders& folders);

// Opens the project file `file` in two phases. First it is unpacked into a
// fresh folder below the temp folder and every member is read there; a
// damaged container or member throws before anything else changes. Only
// then the project folder's files are deleted and the members moved in (the
// program's own members under their usual names, whatever their letter
// case). A `buttonsFolderName` that is not a usable picture folder name is replaced by a
// fresh random one. Missing members leave their parts at the defaults:
// no fonts, no entries, the read defaults of "osnova.dat". The sub-menu
// pictures count only as a pair of one size; a pair that cannot be
// read or differs in size refuses the project like any damaged member.
LoadedProject OpenProjectFile(const std::filesystem::path& file, const AppFolders& folders,
                              OpenSource source, RandomSource& random);

}  // namespace glintex
