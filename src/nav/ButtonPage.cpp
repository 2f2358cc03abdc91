#include "nav/ButtonPage.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "nav/ButtonCaption.h"
#include "nav/ButtonRenderer.h"
#include "picture/PictureFile.h"

namespace glintex {
namespace {

// Counts the calls in progress of a handler, also when one throws.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  ~DepthGuard() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

void ButtonPage::nbookEnter(const ButtonPageContext& context) {
  // The copy lets events run, and a focus event among them calls this again
  // while RescanNeeded is still set: that scan is already under way.
  if (!RescanNeeded || scanning_ > 0) return;
  {
    DepthGuard guard(scanning_);
    tables.ScanTemplates(context.folders.ButtonsFolder);
    tables.CopyTemplatesToLaps(context.ui, context.texts, context.project.Loading,
                               context.folders.LapsFolder);
  }
  context.ui.ProcessEvents();
}

void ButtonPage::PageControlChange(const ButtonPageContext& context) {
  {
    DepthGuard guard(pageChangeDepth_);
    if (context.shell.subPage == WizardPage::Button && RefilterNeeded) {
      tables.FilterTemplates(look.Width, look.Height);
      RefillPickers(context);
    }
  }
  // Applying the first size calls this again from within; only the outermost
  // call picks the project's pictures, so that no later refresh of that
  // same call draws over them.
  if (pageChangeDepth_ > 0) return;
  if (SelectProjectPictures) PickProjectPictures();
  SelectProjectPictures = false;
  RefilterNeeded = false;
  RescanNeeded = false;
}

void ButtonPage::RefillPickers(const ButtonPageContext& context) {
  std::vector<std::string> rows;
  rows.reserve(tables.polje.size());
  for (const SizeMatch& match : tables.polje) rows.push_back(match.BmpPath);
  const int rowHeight = tables.PickerRowHeight + 4;
  lbnormal.SetItems(rows, rowHeight);
  lbmouseover.SetItems(std::move(rows), rowHeight);
  if (tables.TemplateCount != 0) {
    lbnormal.SetItemIndex(0);
    lbmouseover.SetItemIndex(0);
  }
  if (RescanNeeded) {
    // Cleared first: applying the size rebuilds the lists through here again.
    RescanNeeded = false;
    ChooseFirstSize(context);
  }
  if (context.shell.page == MainPage::NewButton) {
    lbnormal.SetItemIndex(lbnormal.LastClicked());
    lbmouseover.SetItemIndex(lbmouseover.LastClicked());
  }
}

void ButtonPage::disponibileChange(const ButtonPageContext& context) {
  RefilterNeeded = true;
  SizeList& sizes = tables.disponibile;
  if (sizes.ItemIndex() < 0) {
    sizes.SetItemIndex(0);
    PageControlChange(context);
  }
  const auto size = SizeList::ParseSizeText(sizes.Text());
  if (!size) return;  // an empty size list: nothing to apply
  SetSpinWidth(size->width, context);
  SetSpinHeight(size->height, context);
  context.ui.ProcessEvents();
  lbnormalClick();
  lbmouseoverClick();
}

void ButtonPage::ChooseFirstSize(const ButtonPageContext& context) {
  if (tables.disponibile.Empty()) return;
  tables.disponibile.SetItemIndex(0);
  disponibileChange(context);
}

void ButtonPage::spinwidthChange(const ButtonPageContext& context) {
  RefilterNeeded = true;
  PageControlChange(context);
}

void ButtonPage::spinheightChange(const ButtonPageContext& context) {
  RefilterNeeded = true;
  PageControlChange(context);
}

void ButtonPage::SetSpinWidth(int width, const ButtonPageContext& context) {
  if (look.Width == width) return;
  look.Width = width;
  spinwidthChange(context);
}

void ButtonPage::SetSpinHeight(int height, const ButtonPageContext& context) {
  if (look.Height == height) return;
  look.Height = height;
  spinheightChange(context);
}

void ButtonPage::lbnormalClick() {
  RefreshPreview(lbnormal, look.NormalPicture, look.NormalFont, kSampleText, SlikaA);
}

void ButtonPage::lbmouseoverClick() {
  RefreshPreview(lbmouseover, look.OverPicture, look.OverFont, kSampleText, SlikaB);
}

void ButtonPage::lbnormalChange(const ButtonPageContext& context) {
  context.project.ProjectChanged = true;
}

void ButtonPage::lbmouseoverChange(const ButtonPageContext& context) {
  context.project.ProjectChanged = true;
}

void ButtonPage::RefreshPreview(TemplatePicker& picker, std::string& picturePath, const Font& font,
                                std::string_view sample, Bitmap& preview) {
  picker.SetLastClicked(picker.ItemIndex());
  if (picker.ItemIndex() < 0) return;
  picturePath = picker.ChosenPath();
  try {
    Bitmap picture = ReadPicture(picturePath);
    picture.SetTransparent(false);
    DrawCaption(picture, font, sample, look.Align);
    preview = std::move(picture);
  } catch (const std::exception&) {
    // An unreadable copy or no usable font: the preview stays as it was.
  }
}

void ButtonPage::lbnormalDrawItem(int row, Bitmap& target, const Rect& rect, Color background) {
  DrawPickerRow(lbnormal, row, target, rect, background, NormalTemplateFile);
}

void ButtonPage::lbmouseoverDrawItem(int row, Bitmap& target, const Rect& rect, Color background) {
  DrawPickerRow(lbmouseover, row, target, rect, background, OverTemplateFile);
}

void ButtonPage::DrawPickerRow(const TemplatePicker& picker, int row, Bitmap& target,
                               const Rect& rect, Color background, std::string& templateFile) {
  Canvas canvas(target);
  canvas.brush.color = background;
  canvas.FillRect(rect);
  if (row < 0 || row >= picker.Count()) return;

  const std::string& path = picker.Items()[static_cast<std::size_t>(row)];
  Bitmap picture;
  if (path.size() > 3) {
    try {
      picture = ReadPicture(path);
    } catch (const std::exception&) {
      // A copy that went missing paints an empty row.
    }
  }
  if (row < tables.MatchCount()) templateFile = tables.polje[static_cast<std::size_t>(row)].TemplateFile;
  if (picture.Empty()) return;

  const int x = rect.left + 2;
  const int y = rect.top + 2 + (tables.PickerRowHeight - picture.Height()) / 2;
  const Rect dest{std::max(x, rect.left), std::max(y, rect.top),
                  std::min(x + picture.Width(), rect.right),
                  std::min(y + picture.Height(), rect.bottom)};
  if (dest.Width() <= 0 || dest.Height() <= 0) return;
  picture.SetTransparent(false);
  canvas.CopyRect(dest, picture,
                  {dest.left - x, dest.top - y, dest.right - x, dest.bottom - y});
}

void ButtonPage::sbf1Click(const ButtonPageContext& context) {
  context.ui.ChooseFont(look.NormalFont);
  lbnormalClick();
  lbmouseoverClick();
  context.project.ProjectChanged = true;
}

void ButtonPage::sbf2Click(const ButtonPageContext& context) {
  context.ui.ChooseFont(look.OverFont);
  lbnormalClick();
  lbmouseoverClick();
  context.project.ProjectChanged = true;
}

void ButtonPage::cbalignChange(int itemIndex, const ButtonPageContext& context) {
  if (itemIndex < TButtonLook::kAlignCenter || itemIndex > TButtonLook::kAlignRight) return;
  look.Align = itemIndex;
  lbnormalClick();
  lbmouseoverClick();
  // The alignment is saved with the project; closing must not drop it unasked.
  context.project.ProjectChanged = true;
}

void ButtonPage::mtbarvaozadjaClick(const ButtonPageContext& context) {
  if (!context.ui.ChooseColor(context.colorDialog)) return;
  look.PreviewColor = context.colorDialog.Color;
  // The page colour is saved with the project; closing must not drop it unasked.
  context.project.ProjectChanged = true;
}

void ButtonPage::PickProjectPictures() {
  const int rows = std::min(2, tables.MatchCount());
  for (int r = 0; r < rows; ++r) {
    const std::string name =
        std::filesystem::path(tables.polje[static_cast<std::size_t>(r)].TemplateFile)
            .filename()
            .string();
    if (name == "slikaa.png") {
      lbnormal.SetItemIndex(r);
      RefreshPreview(lbnormal, look.NormalPicture, look.NormalFont, kSampleText, SlikaA);
    }
    if (name == "slikab.png") {
      lbmouseover.SetItemIndex(r);
      RefreshPreview(lbmouseover, look.OverPicture, look.OverFont, kProjectOverSampleText, SlikaB);
    }
  }
}

void ButtonPage::RenderButtons(const ButtonPageContext& context) {
  std::error_code ec;
  const bool folderExists = !context.htmlFileLocation.empty() &&
                            std::filesystem::is_directory(context.htmlFileLocation, ec);
  if (!folderExists && !context.FullPageMode) return;
  if (context.entries.empty()) return;
  ButtonRenderOptions options;
  if (context.markup == ExportMarkup::Modern) {
    options.transparentBackground = true;
    options.normalTransparentColor = DeclaredTransparentColor(look.NormalPicture);
    options.overTransparentColor = DeclaredTransparentColor(look.OverPicture);
  }
  workPicture_ = RenderButtonPictures(look, context.entries, context.folders.KodaFolder, options);
}

std::optional<Color> ButtonPage::DeclaredTransparentColor(const std::string& copyPath) const {
  for (const SizeMatch& match : tables.polje) {
    if (match.BmpPath != copyPath) continue;
    try {
      const Bitmap picture = ReadPicture(match.TemplateFile);
      if (picture.HasFixedTransparentColor()) return picture.TransparentColor();
    } catch (const std::exception&) {
      // An unreadable template: its copy's pixel (1, 1) stands in.
    }
    break;
  }
  return std::nullopt;
}

}  // namespace glintex
