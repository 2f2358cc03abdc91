#pragma once
// The picture densities a modern export writes: 1 (always) and, for screens
// with two or three device pixels per CSS pixel, 2 and 3. A setting of the
// program ("[Export] Densities" in "glintex.cfg") and an option of the
// command line, both written "1,2,3".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glintex {

inline constexpr int kHighestDensity = 3;

// A list of 1, 2 and 3 separated by commas (spaces around them allowed),
// sorted, each once, with 1 added when missing. Nothing for anything else,
// an empty text included.
std::optional<std::vector<int>> ParseDensityList(std::string_view text);

// "1", "1,2", "1,3" or "1,2,3".
std::string DensityListText(const std::vector<int>& densities);

// True when `densities` holds `density`.
bool HasDensity(const std::vector<int>& densities, int density);

// `densities` with `density` (2 or 3) added or removed, sorted; 1 stays.
std::vector<int> WithDensity(std::vector<int> densities, int density, bool on);

}  // namespace glintex
