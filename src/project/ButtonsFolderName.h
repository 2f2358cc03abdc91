#pragma once
// The rule for the name of a bar's picture folder, kept with the project
// files that store it: the name becomes part of a script function name and
// of paths, so it holds only ASCII letters, digits and underscores.
#include <string_view>

namespace glintex {

// True for one plain name of ASCII letters, digits and underscores.
bool IsValidButtonsFolderName(std::string_view name);

}  // namespace glintex
