/*
 * The Button sub-page's handlers, which keep the button look, the template tables and four picture
 * lists in step. Entering the page area scans the templates and makes their BMP copies. A wizard
 * page change filters the templates by the button size and refills the bar's two lists, and those
 * refill the sub-menu lists. Applying a size goes through SetButtonWidth/SetButtonHeight back into
 * OnWizardPageChange, so calls nest, and the counters scanning_ and pageChangeDepth_ tell nested
 * calls from outer ones. RenderButtons maps the chosen BMP copies back to their template PNGs
 * through sizeMatches and records the rendered sizes.
 */
#include "nav/ButtonPage.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <filesystem>
#include <utility>
#include <vector>

#include "generator/ButtonDesign.h"
#include "nav/ButtonCaption.h"
#include "nav/ButtonRenderer.h"
#include "nav/PicturePacking.h"
#include "picture/PictureFile.h"
#include "project/glx/ProjectMembers.h"
#include "ui/ColorChoice.h"

namespace glintex {
namespace {

// Counts the calls in progress of a handler, also when one throws.
class DepthGuard {
 public:
  // The counter stays raised for the guard's scope, and the destructor lowers it even when a scan
  // throws, so a failed scan cannot leave OnPageAreaEnter returning early forever.
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  ~DepthGuard() { --depth_; }

 private:
  // A reference, so the counter must outlive the guard; here every guard is a local and every
  // counter a member.
  int& depth_;
};

}  // namespace

void ButtonPage::OnPageAreaEnter(const ButtonPageContext& context) {
  // The copy lets events run, and a focus event among them calls this again
  // while RescanNeeded is still set: that scan is already under way.
  if (!RescanNeeded || scanning_ > 0) return;
  {
    DepthGuard guard(scanning_);
    tables.ScanTemplates(context.folders.ButtonsFolder);
    tables.MakeTemplateCopies(context.ui, context.texts, context.project.Loading,
                              context.folders.TemplateCopiesFolder);
  }
  // This runs after the guard is gone, so scanning_ is 0 again. RescanNeeded stays set here;
  // RefillPickers or the outermost OnWizardPageChange clears it.
  context.ui.ProcessEvents();
}

void ButtonPage::OnWizardPageChange(const ButtonPageContext& context) {
  {
    // Nested calls run at depth 2 or more. For example: the outer call refills, RefillPickers
    // clears RescanNeeded and applies the first size, SetButtonWidth calls this again with
    // RefilterNeeded set, and that inner call filters at the new width and then returns at the
    // depth check.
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
  // The flags are cleared only here, in the outermost call, so nested calls still see
  // RefilterNeeded that OnSizeChange or OnWidthChange set.
  if (SelectProjectPictures) PickProjectPictures();
  SelectProjectPictures = false;
  RefilterNeeded = false;
  RescanNeeded = false;
}

void ButtonPage::RefillPickers(const ButtonPageContext& context) {
  std::vector<std::string> rows;
  rows.reserve(tables.sizeMatches.size());
  // Each row is the BMP copy's path; row r stays aligned with sizeMatches[r], which DrawPickerRow
  // and PickProjectPictures rely on.
  for (const SizeMatch& match : tables.sizeMatches) rows.push_back(match.BmpPath);
  // The extra 4 pixels leave the 2-pixel inset DrawPickerRow uses at the top and bottom.
  const int rowHeight = tables.PickerRowHeight + 4;
  normalPicker.SetItems(rows, rowHeight);
  mouseOverPicker.SetItems(std::move(rows), rowHeight);
  if (tables.TemplateCount != 0) {
    normalPicker.SetItemIndex(0);
    mouseOverPicker.SetItemIndex(0);
  }
  if (RescanNeeded) {
    // Cleared first: applying the size rebuilds the lists through here again.
    RescanNeeded = false;
    ChooseFirstSize(context);
  }
  if (context.shell.page == MainPage::NewButton) {
    // LastClicked is whatever RefreshPreview last recorded, which may be -1.
    normalPicker.SetItemIndex(normalPicker.LastClicked());
    mouseOverPicker.SetItemIndex(mouseOverPicker.LastClicked());
  }
  // The BMP copies may have been made anew: the sub-menu lists follow.
  RefillSubMenuPickers();
}

namespace {

bool SameFile(const std::string& a, const std::string& b) {
  // An empty first path never matches, not even another empty one. The comparison is purely
  // lexical, so "a/./b.png" equals "a/b.png" without touching the disk.
  return !a.empty() && std::filesystem::path(a).lexically_normal() ==
                           std::filesystem::path(b).lexically_normal();
}

// The row of `matches` whose template is `templateFile`, or else 0; -1 for none.
int RowOfTemplate(const std::vector<SizeMatch>& matches, const std::string& templateFile) {
  for (std::size_t r = 0; r < matches.size(); ++r) {
    if (SameFile(matches[r].TemplateFile, templateFile)) return static_cast<int>(r);
  }
  // Falling back to row 0 covers a template that was cleared or is no longer among the matches.
  return matches.empty() ? -1 : 0;
}

}  // namespace

void ButtonPage::RefillSubMenuPickers() {
  SubMenuLook& sub = look.subMenu;
  // Without an own look, the lists are emptied but keep their item height.
  if (!sub.own) {
    subMenuMatches.clear();
    subMenuNormalPicker.SetItems({}, subMenuNormalPicker.ItemHeight());
    subMenuOverPicker.SetItems({}, subMenuOverPicker.ItemHeight());
    return;
  }
  subMenuMatches = tables.MatchesOf(sub.Width, sub.Height);
  std::vector<std::string> rows;
  for (const SizeMatch& match : subMenuMatches) rows.push_back(match.BmpPath);
  // For example, a sub-menu height of 40 gives rows of 44 pixels unless the minimum is larger.
  const int rowHeight = std::max(TemplateTables::kMinPickerRowHeight, sub.Height) + 4;
  subMenuNormalPicker.SetItems(rows, rowHeight);
  subMenuOverPicker.SetItems(std::move(rows), rowHeight);
  subMenuNormalPicker.SetItemIndex(RowOfTemplate(subMenuMatches, sub.NormalTemplate));
  subMenuOverPicker.SetItemIndex(RowOfTemplate(subMenuMatches, sub.OverTemplate));
  // Writing the rows back replaces a vanished template with row 0's. With no matches the row is
  // -1, and the names stay unchanged.
  TakeSubMenuRow(subMenuNormalPicker, sub.NormalTemplate);
  TakeSubMenuRow(subMenuOverPicker, sub.OverTemplate);
}

void ButtonPage::TakeSubMenuRow(const TemplatePicker& picker, std::string& templateFile) {
  const int row = picker.ItemIndex();
  // Any row outside subMenuMatches leaves templateFile as it was.
  if (row >= 0 && row < static_cast<int>(subMenuMatches.size())) {
    templateFile = subMenuMatches[static_cast<std::size_t>(row)].TemplateFile;
  }
}

void ButtonPage::OnSubMenuOwnClicked(bool own, const ButtonPageContext& context) {
  SubMenuLook& sub = look.subMenu;
  // The templates are copied only when the box turns on, so re-checking it while it is on keeps
  // the sub-menu's own choices.
  if (own && !sub.own) {
    // A start from what the bar shows now.
    sub.Width = look.Width;
    sub.Height = look.Height;
    // A picture that is not among sizeMatches yields "", and RowOfTemplate then falls back to row
    // 0.
    sub.NormalTemplate = TemplateFileOf(look.NormalPicture);
    sub.OverTemplate = TemplateFileOf(look.OverPicture);
  }
  sub.own = own;
  RefillSubMenuPickers();
  context.project.ProjectChanged = true;
}

void ButtonPage::OnSubMenuSizeChange(int index, const ButtonPageContext& context) {
  const std::vector<std::string>& sizes = tables.sizeList.Items();
  if (!look.subMenu.own || index < 0 || index >= static_cast<int>(sizes.size())) return;
  const auto size = SizeList::ParseSizeText(sizes[static_cast<std::size_t>(index)]);
  if (!size) return;
  SubMenuLook& sub = look.subMenu;
  // Choosing the size already shown keeps the chosen templates and leaves the project unmarked.
  if (sub.Width == size->width && sub.Height == size->height) return;
  sub.Width = size->width;
  sub.Height = size->height;
  // Clearing both names makes RowOfTemplate choose row 0 in each list.
  sub.NormalTemplate.clear();
  sub.OverTemplate.clear();
  RefillSubMenuPickers();
  context.project.ProjectChanged = true;
}

int ButtonPage::SubMenuSizeIndex() const {
  const std::vector<std::string>& sizes = tables.sizeList.Items();
  const std::string text = SizeList::SizeText(look.subMenu.Width, look.subMenu.Height);
  const auto found = std::find(sizes.begin(), sizes.end(), text);
  // Matching is by exact text, so a size is found only if SizeText writes it exactly as the list
  // holds it.
  return found == sizes.end() ? -1 : static_cast<int>(found - sizes.begin());
}

void ButtonPage::OnSubMenuNormalPickerChange(const ButtonPageContext& context) {
  TakeSubMenuRow(subMenuNormalPicker, look.subMenu.NormalTemplate);
  context.project.ProjectChanged = true;
}

void ButtonPage::OnSubMenuOverPickerChange(const ButtonPageContext& context) {
  TakeSubMenuRow(subMenuOverPicker, look.subMenu.OverTemplate);
  context.project.ProjectChanged = true;
}

void ButtonPage::OnSubMenuNormalPickerDrawItem(int row, Bitmap& target, const Rect& rect,
                                              Color background) {
  // nullptr: the sub-menu lists record no template and centre by their own item height.
  DrawPickerRow(subMenuNormalPicker, row, target, rect, background, nullptr);
}

void ButtonPage::OnSubMenuOverPickerDrawItem(int row, Bitmap& target, const Rect& rect,
                                            Color background) {
  DrawPickerRow(subMenuOverPicker, row, target, rect, background, nullptr);
}

void ButtonPage::OnSizeChange(const ButtonPageContext& context) {
  // This is set before anything runs, so any OnWizardPageChange triggered below refilters.
  RefilterNeeded = true;
  SizeList& sizes = tables.sizeList;
  if (sizes.ItemIndex() < 0) {
    sizes.SetItemIndex(0);
    OnWizardPageChange(context);
  }
  const auto size = SizeList::ParseSizeText(sizes.Text());
  if (!size) return;  // an empty size list: nothing to apply
  // Each setter refilters only when its value differs. A change of both width and height filters
  // twice, the first time at the new width and the old height.
  SetButtonWidth(size->width, context);
  SetButtonHeight(size->height, context);
  context.ui.ProcessEvents();
  // The refill chose row 0, so these take row 0's copies as the pictures and redraw both previews.
  OnNormalPickerClicked();
  OnMouseOverPickerClicked();
}

void ButtonPage::ChooseFirstSize(const ButtonPageContext& context) {
  if (tables.sizeList.Empty()) return;
  tables.sizeList.SetItemIndex(0);
  OnSizeChange(context);
}

void ButtonPage::OnWidthChange(const ButtonPageContext& context) {
  RefilterNeeded = true;
  OnWizardPageChange(context);
}

void ButtonPage::OnHeightChange(const ButtonPageContext& context) {
  RefilterNeeded = true;
  OnWizardPageChange(context);
}

void ButtonPage::SetButtonWidth(int width, const ButtonPageContext& context) {
  // An unchanged width triggers no refilter.
  if (look.Width == width) return;
  look.Width = width;
  OnWidthChange(context);
}

void ButtonPage::SetButtonHeight(int height, const ButtonPageContext& context) {
  if (look.Height == height) return;
  look.Height = height;
  OnHeightChange(context);
}

void ButtonPage::OnNormalPickerClicked() {
  RefreshPreview(normalPicker, look.NormalPicture, look.NormalFont, kSampleText, NormalPreview);
}

void ButtonPage::OnMouseOverPickerClicked() {
  RefreshPreview(mouseOverPicker, look.OverPicture, look.OverFont, kSampleText, MouseOverPreview);
}

void ButtonPage::OnNormalPickerChange(const ButtonPageContext& context) {
  context.project.ProjectChanged = true;
}

void ButtonPage::OnMouseOverPickerChange(const ButtonPageContext& context) {
  context.project.ProjectChanged = true;
}

void ButtonPage::RefreshPreview(TemplatePicker& picker, std::string& picturePath, const Font& font,
                                std::string_view sample, Bitmap& preview) {
  // The row is recorded even when it is -1.
  picker.SetLastClicked(picker.ItemIndex());
  if (picker.ItemIndex() < 0) return;
  // The path is taken before the read, so a failed read still updates picturePath while the
  // preview stays old.
  picturePath = picker.ChosenPath();
  try {
    Bitmap picture = ReadPicture(picturePath);
    picture.SetTransparent(false);
    DrawCaption(picture, font, sample, look.align);
    // The preview is replaced only after the caption was drawn without throwing.
    preview = std::move(picture);
  } catch (const std::exception&) {
    // An unreadable copy or no usable font: the preview stays as it was.
  }
}

void ButtonPage::OnNormalPickerDrawItem(int row, Bitmap& target, const Rect& rect, Color background) {
  DrawPickerRow(normalPicker, row, target, rect, background, &NormalTemplateFile);
}

void ButtonPage::OnMouseOverPickerDrawItem(int row, Bitmap& target, const Rect& rect, Color background) {
  DrawPickerRow(mouseOverPicker, row, target, rect, background, &OverTemplateFile);
}

void ButtonPage::DrawPickerRow(const TemplatePicker& picker, int row, Bitmap& target,
                               const Rect& rect, Color background, std::string* templateFile) {
  Canvas canvas(target);
  canvas.brush.color = background;
  // The background is filled first, so rows out of range still paint as blank.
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
  // The bar's lists record the template of the row they paint.
  const bool barList = templateFile != nullptr;
  // The template is recorded even when the picture could not be read.
  if (barList && row < tables.MatchCount()) {
    *templateFile = tables.sizeMatches[static_cast<std::size_t>(row)].TemplateFile;
  }
  if (picture.Empty()) return;

  // The bar's lists centre by PickerRowHeight. The sub-menu lists undo the 4 pixels
  // RefillSubMenuPickers added.
  const int rowHeight = barList ? tables.PickerRowHeight : picker.ItemHeight() - 4;
  const int x = rect.left + 2;
  // For example: top 10, row height 30 and a picture 20 high give y = 10 + 2 + 5 = 17.
  const int y = rect.top + 2 + (rowHeight - picture.Height()) / 2;
  // This clips to the row. A picture 40 high in a row of 30 gives y = top - 3, so dest starts at
  // top and the source at its row 3.
  const Rect dest{std::max(x, rect.left), std::max(y, rect.top),
                  std::min(x + picture.Width(), rect.right),
                  std::min(y + picture.Height(), rect.bottom)};
  if (dest.Width() <= 0 || dest.Height() <= 0) return;
  picture.SetTransparent(false);
  canvas.CopyRect(dest, picture,
                  {dest.left - x, dest.top - y, dest.right - x, dest.bottom - y});
}

void ButtonPage::OnNormalFontClicked(const ButtonPageContext& context) {
  // The dialog's result is not checked; both previews are redrawn and the project marked changed
  // either way.
  context.ui.ChooseFont(look.NormalFont);
  OnNormalPickerClicked();
  OnMouseOverPickerClicked();
  context.project.ProjectChanged = true;
}

void ButtonPage::OnMouseOverFontClicked(const ButtonPageContext& context) {
  context.ui.ChooseFont(look.OverFont);
  OnNormalPickerClicked();
  OnMouseOverPickerClicked();
  context.project.ProjectChanged = true;
}

void ButtonPage::OnAlignChange(int itemIndex, const ButtonPageContext& context) {
  const std::optional<CaptionAlign> align = CaptionAlignFromIndex(itemIndex);
  // An index CaptionAlignFromIndex rejects leaves the look and the project untouched.
  if (!align) return;
  look.align = *align;
  OnNormalPickerClicked();
  OnMouseOverPickerClicked();
  // The alignment is saved with the project; closing must not drop it unasked.
  context.project.ProjectChanged = true;
}

void ButtonPage::OnPreviewColorClicked(const ButtonPageContext& context) {
  // A cancelled dialog leaves the project unmarked.
  if (!ChooseColorFor(context.ui, context.colorDialog, look.PreviewColor)) return;
  // The page colour is saved with the project; closing must not drop it unasked.
  context.project.ProjectChanged = true;
}

void ButtonPage::PickProjectPictures() {
  // Only the first two rows are searched. They are matched by file name alone, whatever their
  // folder.
  const int rows = std::min(2, tables.MatchCount());
  for (int r = 0; r < rows; ++r) {
    const std::string name =
        std::filesystem::path(tables.sizeMatches[static_cast<std::size_t>(r)].TemplateFile)
            .filename()
            .string();
    if (name == kNormalPictureMember) {
      normalPicker.SetItemIndex(r);
      RefreshPreview(normalPicker, look.NormalPicture, look.NormalFont, kSampleText, NormalPreview);
    }
    if (name == kOverPictureMember) {
      mouseOverPicker.SetItemIndex(r);
      RefreshPreview(mouseOverPicker, look.OverPicture, look.OverFont, kProjectOverSampleText, MouseOverPreview);
    }
  }
}

void ButtonPage::RenderButtons(const ButtonPageContext& context) {
  std::error_code ec;
  // The error_code overload keeps a missing or unreadable path from throwing; it just counts as no
  // folder.
  const bool folderExists = !context.htmlFileLocation.empty() &&
                            std::filesystem::is_directory(context.htmlFileLocation, ec);
  if (!folderExists && !context.FullPageMode) return;
  if (context.entries.empty()) return;
  ButtonRenderOptions options;
  // The classic markup leaves these options at their defaults.
  if (context.markup == ExportMarkup::Modern) {
    options.transparentBackground = true;
    options.densities = context.densities;
    options.normalTemplateFile = TemplateFileOf(look.NormalPicture);
    options.overTemplateFile = TemplateFileOf(look.OverPicture);
    options.normalTransparentColor = DeclaredTransparentColor(options.normalTemplateFile);
    options.overTransparentColor = DeclaredTransparentColor(options.overTemplateFile);
    options.normalDesign = ReadButtonDesignFile(options.normalTemplateFile);
    options.overDesign = ReadButtonDesignFile(options.overTemplateFile);
  }
  // The sub-menu templates are passed for both markups; their modern-only fields are filled only
  // when modern is true.
  options.subMenu = SubMenuRenderTemplates(context.markup == ExportMarkup::Modern);
  // Sheets and WebP files take the pictures as they are drawn.
  std::optional<PicturePacker> packer;
  if (context.markup == ExportMarkup::Modern && NeedsPacking(context.pictures, context.encoding)) {
    packer.emplace(context.folders.RenderedPicturesFolder, context.entries, context.densities,
                   context.pictures, context.encoding);
    // The packer lives until the function returns, so the sink pointer stays valid throughout
    // RenderButtonPictures.
    options.sink = &*packer;
  }
  const RenderedSizes sizes =
      RenderButtonPictures(look, context.entries, context.folders.RenderedPicturesFolder, options);
  // These sizes are stored only after a render that did not throw; a throw keeps the previous
  // sizes.
  workPicture_ = sizes.bar;
  workSubMenuPicture_ = sizes.subMenu;
}

std::optional<SubMenuTemplates> ButtonPage::SubMenuRenderTemplates(bool modern) const {
  if (!look.subMenu.own) return std::nullopt;
  SubMenuTemplates sub;
  // This maps a template back to its BMP copy among the sub-menu matches. "" means none, and
  // RenderButtonPictures then throws for a bar with sub-entries.
  const auto copyOf = [this](const std::string& templateFile) {
    for (const SizeMatch& match : subMenuMatches) {
      if (SameFile(match.TemplateFile, templateFile)) return match.BmpPath;
    }
    return std::string();
  };
  sub.normalPicture = copyOf(look.subMenu.NormalTemplate);
  sub.overPicture = copyOf(look.subMenu.OverTemplate);
  if (modern) {
    sub.normalTemplateFile = look.subMenu.NormalTemplate;
    sub.overTemplateFile = look.subMenu.OverTemplate;
    sub.normalTransparentColor = DeclaredTransparentColor(sub.normalTemplateFile);
    sub.overTransparentColor = DeclaredTransparentColor(sub.overTemplateFile);
    sub.normalDesign = ReadButtonDesignFile(sub.normalTemplateFile);
    sub.overDesign = ReadButtonDesignFile(sub.overTemplateFile);
  }
  return sub;
}

std::string ButtonPage::TemplateFileOf(const std::string& copyPath) const {
  for (const SizeMatch& match : tables.sizeMatches) {
    // Unlike SameFile, this is an exact string comparison, as both paths come from the same
    // SizeMatch entries.
    if (match.BmpPath == copyPath) return match.TemplateFile;
  }
  return {};
}

std::optional<Color> ButtonPage::DeclaredTransparentColor(const std::string& templateFile) {
  if (templateFile.empty()) return std::nullopt;
  try {
    const Bitmap picture = ReadPicture(templateFile);
    // Only a fixed transparent colour counts; a readable PNG without one also yields nullopt.
    if (picture.HasFixedTransparentColor()) return picture.TransparentColor();
  } catch (const std::exception&) {
    // An unreadable template: its copy's pixel (1, 1) stands in.
  }
  return std::nullopt;
}

}  // namespace glintex
