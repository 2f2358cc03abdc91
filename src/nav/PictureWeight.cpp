/*
 * Measures the download weight of an export folder. Each exported file except the style sheet is
 * grouped under its name with the density suffix removed, and its size is stored by density. For
 * each screen density the chosen file of every picture is then summed.
 */
#include "nav/PictureWeight.h"

#include <map>
#include <system_error>

#include "nav/ExportFiles.h"
#include "nav/ModernMarkup.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

// "normal_3@2x.png" -> ("normal_3.png", 2).
std::pair<std::string, int> PictureAndDensity(const std::string& name) {
  const std::size_t at = name.find('@');
  if (at == std::string::npos || at + 2 >= name.size()) return {name, 1};
  return {name.substr(0, at) + name.substr(at + 3), name[at + 1] - '0'};
}

}  // namespace

std::vector<PictureWeight> WeighPictures(const fs::path& folder) {
  // Each picture's files by density.
  std::map<std::string, std::map<int, std::uintmax_t>> files;
  std::error_code ec;
  // An error opening or advancing the folder ends the scan with what was found so far, and a file
  // whose size cannot be read is skipped.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name == kModernStyleSheetName || !IsExportedFileName(name)) continue;
    const auto [picture, density] = PictureAndDensity(name);
    std::error_code sizeError;
    const std::uintmax_t size = fs::file_size(it->path(), sizeError);
    if (!sizeError) files[picture][density] = size;
  }
  if (files.empty()) return {};
  std::vector<PictureWeight> weights;
  for (const int screen : {1, 2, 3}) {
    PictureWeight weight{screen, 0, 0};
    for (const auto& [picture, byDensity] : files) {
      auto chosen = byDensity.lower_bound(screen);
      // With files at 1x and 2x, screen 3 finds nothing at or above 3, so the 2x file counts.
      if (chosen == byDensity.end()) chosen = std::prev(byDensity.end());
      weight.bytes += chosen->second;
      ++weight.pictures;
    }
    weights.push_back(weight);
  }
  return weights;
}

std::string ByteCountText(std::uintmax_t bytes) {
  if (bytes < 1000) return std::to_string(bytes) + " B";
  // Rounds half up to tenths: 1250 bytes gives 13 tenths, "1.3 KB".
  const std::uintmax_t tenths = (bytes + 50) / 100;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " KB";
}

}  // namespace glintex
