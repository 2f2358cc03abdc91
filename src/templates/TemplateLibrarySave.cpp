// Writing pictures: Save as Template into the buttons folder, entering the
// new template into the lists, and Save As ... anywhere.
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/AtomicFile.h"
#include "base/TextEncoding.h"
#include "generator/ButtonDesign.h"
#include "nav/SizeList.h"
#include "picture/PictureFile.h"
#include "templates/TemplateFile.h"
#include "templates/TemplateLibrary.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;

// The folder and the file name joined with "/", without doubling one the
// folder already ends in.
std::string JoinPath(const std::string& folder, const std::string& name) {
  // "a/" with "b.png" gives "a/b.png", as does "a"; an empty folder gives "/b.png".
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

bool SameFile(const std::string& a, const std::string& b) {
  // Purely lexical, without touching the disk: "d/./x.png" matches "d/x.png", but a link and its
  // target do not.
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  // equivalent reports false with an error code when either path is missing, which falls through
  // to the text comparison.
  if (fs::equivalent(a, b, ec)) return true;
  // Either may be missing; a trailing separator makes no difference.
  return fs::path(a + "/").lexically_normal() == fs::path(b + "/").lexically_normal();
}

FileFilter SaveAsFilter(const LanguageTexts& texts) {
  return {texts.Text("Filedialogs", "PngImageFile"),
          "*.png",
          {{texts.Text("Filedialogs", "JpegImageFile"), "*.jpg"},
           {texts.Text("Filedialogs", "BmpImageFile"), "*.bmp"}}};
}
// The filter lists PNG first, yet a name typed without extension becomes a JPEG.
constexpr const char* kSaveAsDefaultExtension = ".jpg";

}  // namespace

std::string TemplateLibrary::SecondCopyFolder() const {
  const std::string& remembered = c_.folders.RememberedButtonsFolder;
  // Counts UTF-8 characters, not bytes: an empty text or a two-character drive like "C:" gives no
  // second copy.
  if (Utf8CharacterCount(remembered) <= 2) return {};
  // After a project closes the remembered folder is current again: one copy
  // is enough.
  if (SameFolder(remembered, c_.folders.ButtonsFolder)) return {};
  return remembered;
}

bool TemplateLibrary::WriteTemplateFile(const std::string& path, std::string_view bytes,
                                        const std::string& folder) {
  try {
    // On failure the user gets a warning naming the folder plus the error text, and false comes
    // back instead of an exception.
    WriteFileAtomically(path, bytes);
    return true;
  } catch (const std::exception& e) {
    c_.ui.Message(
        MessageKind::Warning,
        FillIn(c_.texts.Text("Messages2", "TemplateNotSaved"), {folder}) + "\n\n" + e.what(),
        MessageButtons::Ok);
    return false;
  }
}

bool TemplateLibrary::WriteNewTemplate(const Bitmap& source,
                                       const std::optional<PaintButtonSettings>& design) {
  ButtonPage& buttons = c_.buttons;
  // Set even when nothing gets written.
  buttons.RefilterNeeded = true;
  // Returning true lets SaveAsTemplate clear ButtonChanged, since there is nothing to lose.
  if (source.Empty()) return true;  // nothing painted yet: nothing to keep

  const std::string folder = c_.folders.ButtonsFolder;
  const std::string second = SecondCopyFolder();
  // The stem is drawn against every folder the file will go into, so one name serves both copies.
  std::vector<fs::path> taken{folder};
  if (!second.empty()) taken.emplace_back(second);
  const std::string name = NewTemplateStem(c_.random, taken) + ".png";
  const std::string path = JoinPath(folder, name);
  // A painted button keeps its design, so it can be painted again for denser
  // screens; a picture from the editor may have been drawn on and keeps none.
  const std::string bytes = design ? EncodeButtonTemplate(source, *design)
                                   : EncodePicture(TemplatePicture(source), PictureFormat::Png);

  // The first copy must exist before it is listed; if listing throws, the file stays on disk but
  // savedTemplate_ stays empty, so nothing is reported as saved.
  if (!WriteTemplateFile(path, bytes, folder)) return false;
  try {
    AddTemplateToLists(path);
  } catch (const std::exception& e) {
    c_.ui.ReportError(e.what());
    return false;
  }
  // The second copy is written only after the first is listed; if it fails, false comes back while
  // savedTemplate_ is still set, so the status bar names the first copy and ButtonChanged stays
  // set.
  const bool secondWritten =
      second.empty() || WriteTemplateFile(JoinPath(second, name), bytes, second);
  buttons.OnSizeChange(c_.buttonContext());
  savedTemplate_ = path;
  return secondWritten;
}

bool TemplateLibrary::SaveAsTemplate() {
  bool saved = true;
  // Cleared first, so a failed save or one made on another page reports nothing.
  savedTemplate_.clear();
  if (c_.pages.page == MainPage::NewButton) {
    saved = WriteNewTemplate(c_.generatorPicture(), c_.generatorDesign());
  } else if (c_.pages.page == MainPage::Editor) {
    saved = WriteNewTemplate(c_.editedPicture(), std::nullopt);
  }
  // Runs on every page, even when nothing was written, which re-applies the chosen size.
  c_.buttons.OnSizeChange(c_.buttonContext());
  if (!savedTemplate_.empty()) ReportSavedTemplate(savedTemplate_);
  if (saved) c_.project.ButtonChanged = false;
  return saved;
}

void TemplateLibrary::ReportSavedTemplate(const std::string& path) {
  const fs::path file(path);
  c_.messagePanel = FillIn(c_.texts.Text("Messages", "SavedTemplate", "Saved template %s in %s"),
                           {file.filename().string(), file.parent_path().string()});
  // The new template is chosen in each list that shows it.
  ButtonPage& buttons = c_.buttons;
  // Rows of sizeMatches line up with the rows of both pickers; only the first row naming the file
  // is chosen.
  for (std::size_t row = 0; row < buttons.tables.sizeMatches.size(); ++row) {
    if (!SameFile(buttons.tables.sizeMatches[row].TemplateFile, path)) continue;
    buttons.normalPicker.SetItemIndex(static_cast<int>(row));
    buttons.mouseOverPicker.SetItemIndex(static_cast<int>(row));
    buttons.OnNormalPickerClicked();
    buttons.OnMouseOverPickerClicked();
    break;
  }
}

void TemplateLibrary::AddTemplateToLists(const std::string& path) {
  ButtonPage& buttons = c_.buttons;
  TemplateTables& tables = buttons.tables;
  // A path without a PNG extension gets no table row and no BMP copy, yet it is still counted and
  // the pickers are refilled.
  if (PictureFormatFromExtension(path) == PictureFormat::Png) {
    Bitmap picture = ReadPicture(path);
    picture.SetTransparent(false);  // the copies are opaque
    // The row is the count before the increment below: the first template is row 0 with copy
    // "0.bmp".
    const auto row = static_cast<std::size_t>(tables.TemplateCount);
    const std::string bmpPath = JoinPath(c_.folders.TemplateCopiesFolder, std::to_string(row) + ".bmp");
    WritePicture(bmpPath, picture, WriteMode::WorkFile);
    const int width = picture.Width();
    const int height = picture.Height();
    tables.templateTable.SetRow(row, {path, std::to_string(width), std::to_string(height), bmpPath});
    if (SizeList::Offered(width, height)) tables.sizeList.Add(SizeList::SizeText(width, height));
  }
  tables.FilterTemplates(buttons.look.Width, buttons.look.Height);
  ++tables.TemplateCount;
  buttons.RefillPickers(c_.buttonContext());
  // Cleared after the refill, so the next visit of the page does not rescan over the row just
  // entered.
  buttons.RefilterNeeded = false;
  buttons.RescanNeeded = false;
}

void TemplateLibrary::OnSaveAsClicked() {
  if (c_.pages.page != MainPage::Editor) return;
  const auto chosen = c_.ui.ChooseSaveFile("", SaveAsFilter(c_.texts), kSaveAsDefaultExtension, "");
  if (!chosen) return;
  const auto format = PictureFormatFromExtension(*chosen);
  // An extension with no picture format returns without writing or any message.
  if (!format) return;
  Bitmap picture = c_.editedPicture();
  // Only the copy loses its transparent colour; EditedPicture itself is left unchanged.
  picture.SetTransparent(false);
  WritePicture(*chosen, picture);
  // A BMP is not taken as a template, so only a JPEG or PNG can change what a rescan finds.
  if (*format != PictureFormat::Bmp) c_.buttons.RescanNeeded = true;
}

}  // namespace glintex
