// Writing pictures: Save as Template into the buttons folder, entering the
// new template into the lists, and Save As ... anywhere.
#include <exception>
#include <filesystem>
#include <vector>

#include "base/TextEncoding.h"
#include "nav/PictureKind.h"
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
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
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
constexpr const char* kSaveAsDefaultExtension = ".jpg";

}  // namespace

std::string TemplateLibrary::SecondCopyFolder() const {
  const std::string& remembered = c_.folders.RememberedButtonsFolder;
  if (Utf8CharacterCount(remembered) <= 2) return {};
  // After a project closes the remembered folder is current again: one copy
  // is enough.
  if (SameFolder(remembered, c_.folders.ButtonsFolder)) return {};
  return remembered;
}

bool TemplateLibrary::WriteTemplateFile(const std::string& path, const Bitmap& picture,
                                        const std::string& folder) {
  try {
    WritePicture(path, picture);
    return true;
  } catch (const std::exception& e) {
    c_.ui.Message(
        MessageKind::Warning,
        FillIn(c_.texts.Text("Messages2", "TemplateNotSaved"), {folder}) + "\n\n" + e.what(),
        MessageButtons::Ok);
    return false;
  }
}

bool TemplateLibrary::WriteNewTemplate(const Bitmap& source) {
  ButtonPage& buttons = c_.buttons;
  buttons.RefilterNeeded = true;
  if (source.Empty()) return true;  // nothing painted yet: nothing to keep

  const std::string folder = c_.folders.ButtonsFolder;
  const std::string second = SecondCopyFolder();
  std::vector<fs::path> taken{folder};
  if (!second.empty()) taken.emplace_back(second);
  const std::string name = NewTemplateStem(c_.random, taken) + ".png";
  const std::string path = JoinPath(folder, name);
  const Bitmap picture = TemplatePicture(source);

  if (!WriteTemplateFile(path, picture, folder)) return false;
  try {
    AddTemplateToLists(path);
  } catch (const std::exception& e) {
    c_.ui.ReportError(e.what());
    return false;
  }
  const bool secondWritten =
      second.empty() || WriteTemplateFile(JoinPath(second, name), picture, second);
  buttons.OnSizeChange(c_.buttonContext());
  return secondWritten;
}

bool TemplateLibrary::SaveAsTemplate() {
  bool saved = true;
  if (c_.pages.page == MainPage::NewButton) {
    saved = WriteNewTemplate(c_.generatorPicture());
  } else if (c_.pages.page == MainPage::Editor) {
    saved = WriteNewTemplate(c_.editedPicture());
  }
  c_.buttons.OnSizeChange(c_.buttonContext());
  if (saved) c_.project.ButtonChanged = false;
  return saved;
}

void TemplateLibrary::AddTemplateToLists(const std::string& path) {
  ButtonPage& buttons = c_.buttons;
  TemplateTables& tables = buttons.tables;
  if (PictureKind(path) == 2) {
    Bitmap picture = ReadPicture(path);
    picture.SetTransparent(false);  // the copies are opaque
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
  buttons.RefilterNeeded = false;
  buttons.RescanNeeded = false;
}

void TemplateLibrary::OnSaveAsClicked() {
  if (c_.pages.page != MainPage::Editor) return;
  const auto chosen = c_.ui.ChooseSaveFile("", SaveAsFilter(c_.texts), kSaveAsDefaultExtension, "");
  if (!chosen) return;
  const auto format = PictureFormatFromExtension(*chosen);
  if (!format) return;
  Bitmap picture = c_.editedPicture();
  picture.SetTransparent(false);
  WritePicture(*chosen, picture);
  if (*format != PictureFormat::Bmp) c_.buttons.RescanNeeded = true;
}

}  // namespace glintex
