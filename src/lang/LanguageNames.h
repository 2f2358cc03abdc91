#pragma once
// The names of the language files in the language folder, as the Languages
// dialog lists them, and the order of the program's sorted list boxes.
#include <filesystem>
#include <string>
#include <vector>

namespace glintex {

// Sorts as a sorted list box does: without regard to ASCII letter case,
// byte order between names that differ only in case.
void SortLikeListBox(std::vector<std::string>& items);

// Every regular file "NAME.jez" directly in `languageFolder`, as NAME, sorted.
// A missing folder gives an empty list.
std::vector<std::string> ListLanguageNames(const std::filesystem::path& languageFolder);

}  // namespace glintex
