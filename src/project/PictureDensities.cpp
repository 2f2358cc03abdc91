/*
 * Parses, prints and edits the list of picture densities; every list that leaves these functions
 * passes through Normalised, so it holds 1, is sorted and repeats nothing.
 */
#include "project/PictureDensities.h"

#include <algorithm>

namespace glintex {
namespace {

// Only spaces are removed, so an item such as "2" followed by a tab fails.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// {3, 2, 2} becomes {1, 2, 3}, and an empty list becomes {1}.
std::vector<int> Normalised(std::vector<int> densities) {
  densities.push_back(1);
  std::sort(densities.begin(), densities.end());
  densities.erase(std::unique(densities.begin(), densities.end()), densities.end());
  return densities;
}

}  // namespace

std::optional<std::vector<int>> ParseDensityList(std::string_view text) {
  std::vector<int> densities;
  if (Trimmed(text).empty()) return std::nullopt;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = Trimmed(text.substr(0, comma));
    // Each item must be one digit from 1 to kHighestDensity: "2, 3" gives {1, 2, 3}, while "12",
    // "4" and the empty item of "1,,2" or "1," give nothing.
    if (item.size() != 1 || item[0] < '1' || item[0] > '0' + kHighestDensity) return std::nullopt;
    densities.push_back(item[0] - '0');
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return Normalised(std::move(densities));
}

std::string DensityListText(const std::vector<int>& densities) {
  std::string text;
  for (const int d : Normalised(densities)) {
    if (!text.empty()) text += ',';
    text += std::to_string(d);
  }
  return text;
}

bool HasDensity(const std::vector<int>& densities, int density) {
  return std::find(densities.begin(), densities.end(), density) != densities.end();
}

std::vector<int> WithDensity(std::vector<int> densities, int density, bool on) {
  if (on) {
    densities.push_back(density);
  } else if (density != 1) {
    densities.erase(std::remove(densities.begin(), densities.end(), density), densities.end());
  }
  return Normalised(std::move(densities));
}

}  // namespace glintex
