#include "nav/TemplateTables.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <utility>

#include "picture/PictureFile.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;

std::string Folded(const std::string& s) {
  std::string out = s;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The PNG files directly in `folder`, sorted by name without regard to case
// (then exactly), so the table order does not depend on the file system.
std::vector<fs::path> ListPngFiles(const fs::path& folder) {
  std::vector<std::pair<std::string, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (PictureFormatFromExtension(name) == PictureFormat::Png) {
      found.emplace_back(Folded(name), it->path());
    }
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second.filename().string() < b.second.filename().string();
  });
  std::vector<fs::path> files;
  files.reserve(found.size());
  for (auto& entry : found) files.push_back(std::move(entry.second));
  return files;
}

}  // namespace

void TemplateTables::ScanTemplates(const std::string& buttonsFolder) {
  // Fresh rows: a row left over from an earlier, larger scan must not be
  // taken for a newly saved template by FilterTemplates.
  templateTable.Clear();
  decoded_.clear();
  TemplateCount = 0;
  std::size_t decodedBytes = 0;

  for (const fs::path& file : ListPngFiles(buttonsFolder)) {
    Bitmap picture;
    int width = 0;
    int height = 0;
    try {
      const PictureSize size = ReadPictureSize(file);
      width = size.width;
      height = size.height;
      if (SizeList::Offered(width, height)) {
        picture = ReadPicture(file);
        if (picture.Width() != width || picture.Height() != height) continue;
      }
    } catch (const std::exception&) {
      continue;  // damaged or unreadable: not a template
    }
    const std::size_t row = static_cast<std::size_t>(TemplateCount);
    templateTable.SetRow(row, {file.string(), std::to_string(width), std::to_string(height), {}});
    if (SizeList::Offered(width, height)) {
      sizeList.Add(SizeList::SizeText(width, height));
      const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
      if (decodedBytes + bytes <= decodedBudget_) {
        decodedBytes += bytes;
        decoded_.resize(row + 1);
        decoded_[row] = std::move(picture);
      }
    }
    ++TemplateCount;
  }
}

void TemplateTables::MakeTemplateCopies(Ui& ui, const LanguageTexts& texts, bool loading,
                                        const std::string& templateCopiesFolder) {
  if (TemplateCount == 0) {
    ui.HideProgress();
    if (!loading) {
      ui.Message(MessageKind::Warning, texts.Text("Messages", "NoPicsinFolder"), MessageButtons::Ok);
    }
    return;
  }
  std::error_code ec;
  fs::create_directories(templateCopiesFolder, ec);

  const int last = TemplateCount - 1;
  ui.ShowProgress(last);
  std::string writeFailure;
  for (int n = 0; n < TemplateCount; ++n) {
    const auto row = static_cast<std::size_t>(n);
    const TemplateRow& entry = templateTable.Row(row);
    std::string bmpPath;
    // Rows written by this program hold plain decimal sizes.
    const auto size = SizeList::ParseSizeText(entry.Width + "X" + entry.Height);
    if (size && SizeList::Offered(size->width, size->height) && writeFailure.empty()) {
      Bitmap picture;
      try {
        picture = row < decoded_.size() && !decoded_[row].Empty() ? std::move(decoded_[row])
                                                                  : ReadPicture(entry.Path);
      } catch (const std::exception&) {
        // A template that cannot be read gets no copy; it is then never offered.
      }
      if (!picture.Empty()) {
        picture.SetTransparent(false);  // the copies are opaque
        const std::string path = templateCopiesFolder + "/" + std::to_string(n) + ".bmp";
        try {
          WritePicture(path, picture, WriteMode::WorkFile);
          bmpPath = path;
        } catch (const std::exception& e) {
          // A copy that cannot be written (a full disk) is reported, and the
          // copying stops: the rows left get none and are not offered.
          writeFailure = e.what();
        }
      }
    }
    templateTable.SetBmpPath(row, std::move(bmpPath));
    ui.SetProgress(std::min(n + 1, last));
    ui.ProcessEvents();
  }
  decoded_.clear();
  ui.HideProgress();
  if (!writeFailure.empty()) ui.ReportError(writeFailure);
}

void TemplateTables::FilterTemplates(int width, int height) {
  sizeMatches = MatchesOf(width, height);
  PickerRowHeight = sizeMatches.empty() ? kMinPickerRowHeight : std::max(kMinPickerRowHeight, height);
}

std::vector<SizeMatch> TemplateTables::MatchesOf(int width, int height) const {
  std::vector<SizeMatch> matches;
  const std::string widthText = std::to_string(width);
  const std::string heightText = std::to_string(height);
  for (int r = 0; r <= TemplateCount; ++r) {
    const TemplateRow& row = templateTable.Row(static_cast<std::size_t>(r));
    if (row.Width != widthText || row.Height != heightText || row.BmpPath.empty()) continue;
    matches.push_back({row.Path, row.BmpPath});
  }
  return matches;
}

void TemplateTables::Recreate() {
  templateTable.Clear();
  sizeMatches.clear();
  decoded_.clear();
  TemplateCount = 0;
}

}  // namespace glintex
