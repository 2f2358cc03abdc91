#pragma once
// The member "subentries.dat": the entries of the bar's drop-downs, written
// only when some entry has any, so a project without them is stored exactly
// as before. An INI file (UTF-8) with one section per entry that has
// sub-entries, named by the entry's number from 0:
//
//   [Entry 2]
//   Count=2
//   Caption0=Tools      URL0=tools.html   Target0=   Alt0=Our tools
//   Caption1=Parts      ...
//
// (one key per line). A deeper level would name its sections by the path of
// numbers ("Entry 2.1").
#include <string>
#include <vector>

#include "project/IniFile.h"
#include "project/NavItem.h"

namespace glintex {

// The member's text. Throws std::invalid_argument for a text with a line
// break (which the member cannot hold).
std::string WriteSubEntriesMember(const std::vector<NavItem>& entries);

// Puts the member's sub-entries under `entries`. A section for an entry that
// does not exist, a count that is not a number from 1 to kMaxSubEntries, or
// two sections for one entry, throw ProjectMemberError: the project is
// refused, as for any damaged member. Sections of other names (a deeper
// level, another program's) are skipped.
void ReadSubEntriesMember(const IniFile& member, std::vector<NavItem>& entries);

}  // namespace glintex
