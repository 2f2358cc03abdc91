/*
 * Recognises the file names an export writes, and puts a rendered export in place.
 * IsExportedFileName reads a name left to right with the Take helpers, each of which consumes part
 * of the string_view only when it matches. PlaceExport stages the pictures and the page, flushes
 * the page, then commits the pictures and then the page. If the page commit fails, it reverts the
 * pictures, and it finishes only after both commits succeed.
 */
#include "nav/ExportFiles.h"

#include <cerrno>
#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "base/AtomicFile.h"
#include "base/FileError.h"
#include "base/StagedFolder.h"
#include "nav/ModernMarkup.h"
#include "project/PictureDensities.h"

namespace glintex {
namespace {

// Takes `prefix` off the front of `name`, if it is there.
bool Take(std::string_view& name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  return true;
}

// An entry's number as the renderer writes it: decimal, no leading zero.
bool TakeNumber(std::string_view& name) {
  std::size_t digits = 0;
  while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
  // Each number has one spelling: "0" and "12" pass, "01" and "" do not.
  if (digits == 0 || (digits > 1 && name[0] == '0')) return false;
  name.remove_prefix(digits);
  return true;
}

bool TakeDensity(std::string_view& name) {
  // Only "@Nx" with a single digit N is taken, so "@2x" passes while "@10x" fails because name[2]
  // is '0'; N must lie from 2 to kHighestDensity.
  if (name.size() < 3 || name[0] != '@' || name[2] != 'x') return false;
  const int density = name[1] - '0';
  if (density < 2 || density > kHighestDensity) return false;
  name.remove_prefix(3);
  return true;
}

}  // namespace

bool IsExportedFileName(std::string_view name) {
  if (name == kModernStyleSheetName) return true;
  if (Take(name, "sheet_")) {
    if (!TakeNumber(name)) return false;
  } else {
    if (!Take(name, "normal_") && !Take(name, "over_")) return false;
    if (!TakeNumber(name)) return false;
    // A sub-entry's pictures carry its entry's number and its own.
    if (Take(name, "_") && !TakeNumber(name)) return false;
  }
  TakeDensity(name);
  return name == ".png" || name == ".webp";
}

std::size_t CountExportedPictures(const std::filesystem::path& folder) {
  std::size_t count = 0;
  std::error_code ec;
  // Iteration stops at the first error, so a missing folder counts 0 and an unreadable one counts
  // only the files seen so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name != kModernStyleSheetName && IsExportedFileName(name)) ++count;
  }
  return count;
}

void PlaceExport(const std::filesystem::path& renderedPicturesFolder,
                 const std::filesystem::path& pictureFolder, const ExportedPage* page) {
  if (page != nullptr) {
    // A page that has no folder to go to names itself, not its pictures.
    std::error_code ec;
    const std::filesystem::path folder = page->file.parent_path();
    // This is checked before anything is staged, so a missing page folder fails with the picture
    // folder untouched.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
      throw FileError("cannot write", page->file, ENOENT);
    }
  }
  StagedFolder pictures(pictureFolder, IsExportedFileName);
  std::optional<StagedFile> pageFile;
  if (page != nullptr) {
    RemoveLeftoverTempFiles(page->file);
    pageFile.emplace(page->file, page->text);
  }
  pictures.PlaceFilesFrom(renderedPicturesFolder);
  if (pageFile) pageFile->Flush();
  // Pictures commit only after the page has been flushed, so a page that cannot be written stops
  // the export before any picture is replaced.
  pictures.Commit();
  if (pageFile) {
    try {
      pageFile->Commit();
    } catch (const std::exception& pageError) {
      try {
        pictures.Revert();
      } catch (const std::exception& revertError) {
        // When the revert fails too, both messages are kept in one error.
        throw std::runtime_error(std::string(pageError.what()) + "; " + revertError.what());
      }
      throw;
    }
  }
  // Reached only after the pictures and the page have both been committed.
  pictures.Finish();
}

}  // namespace glintex
