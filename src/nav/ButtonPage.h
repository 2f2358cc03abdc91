#pragma once
// The Button sub-page of the navigation wizard: the button look, the
// template tables, the size box, the two picture lists with their previews,
// the three flags that say what must be rebuilt, and every handler of the
// page, including the rendering of the bar's pictures into Koda.
//
// Flow: OnPageAreaEnter scans the buttons folder and makes the BMP copies when
// RescanNeeded; OnWizardPageChange filters the templates of the chosen size
// into both lists when on the Button sub-page and RefilterNeeded; a click on
// a list row takes that template and redraws its preview with a sample text;
// RenderButtons draws every entry's caption on copies of the two templates.
//
// Programmatic choices never count as user changes: the window calls
// OnNormalPickerChange / OnMouseOverPickerChange (and then the Click handler) only when
// the user picks a row, after choosing it with SetItemIndex.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nav/ButtonLook.h"
#include "nav/ButtonPageContext.h"
#include "nav/ButtonRenderer.h"
#include "nav/TemplatePicker.h"
#include "nav/TemplateTables.h"
#include "picture/Bitmap.h"
#include "picture/Canvas.h"

namespace glintex {

class ButtonPage {
 public:
  static constexpr std::string_view kSampleText = "Abcde";
  // The mouse-over preview's sample right after a project was opened.
  static constexpr std::string_view kProjectOverSampleText = "Anta";

  ButtonLook look;
  TemplateTables tables;  // templateTable, sizeMatches, TemplateCount, sizeList, ...
  TemplatePicker normalPicker;
  TemplatePicker mouseOverPicker;
  // "Sub-menu buttons": the templates of look.subMenu's size, and the two
  // lists the sub-entries' templates are chosen from.
  std::vector<SizeMatch> subMenuMatches;
  TemplatePicker subMenuNormalPicker;
  TemplatePicker subMenuOverPicker;

  bool RescanNeeded = true;
  bool RefilterNeeded = true;
  bool SelectProjectPictures = false;

  // The template PNG of the row each list painted last (normally its chosen row).
  std::string NormalTemplateFile;
  std::string OverTemplateFile;

  // The two previews, shown centred in the preview area, MouseOverPreview beneath NormalPreview.
  Bitmap NormalPreview;
  Bitmap MouseOverPreview;

  // The size of the picture RenderButtons rendered last; the HTML generator
  // reads the bar's picture size from it. {0, 0} until something is rendered.
  Size WorkPictureSize() const { return workPicture_; }
  // The same for the sub-entries' pictures.
  Size WorkSubMenuPictureSize() const { return workSubMenuPicture_; }

  // The main page area receives the focus: when RescanNeeded, scan the
  // buttons folder, make the BMP copies and let events run.
  void OnPageAreaEnter(const ButtonPageContext& context);

  // On the Button sub-page with RefilterNeeded: filter the templates of the
  // chosen size, refill both lists (RefillPickers). Then, in the outermost
  // call only (a size applied from within calls it again), pick the project's
  // pictures when SelectProjectPictures, and clear all three flags.
  void OnWizardPageChange(const ButtonPageContext& context);
  // Refills both lists from `sizeMatches`: row height PickerRowHeight + 4, row 0
  // chosen when there are templates, the first size applied when
  // RescanNeeded, and on the new-button page the rows last clicked chosen
  // again. OnWizardPageChange runs it after the filter; so does adding a
  // freshly saved template.
  void RefillPickers(const ButtonPageContext& context);

  // A size was chosen in `sizeList` (choose it with SetItemIndex first).
  // With none chosen, the first entry is chosen and the lists rebuilt. The
  // size is applied through the hidden size boxes, then both previews redrawn.
  void OnSizeChange(const ButtonPageContext& context);
  // Chooses the first entry of the size list and applies it; nothing when
  // the list is empty.
  void ChooseFirstSize(const ButtonPageContext& context);
  // The hidden size boxes changed: rebuild the lists.
  void OnWidthChange(const ButtonPageContext& context);
  void OnHeightChange(const ButtonPageContext& context);

  // Takes the chosen row as NormalPicture / OverPicture and redraws that
  // preview with "Abcde"; any failure leaves the preview as it was.
  void OnNormalPickerClicked();
  void OnMouseOverPickerClicked();
  // The user changed the chosen row.
  void OnNormalPickerChange(const ButtonPageContext& context);
  void OnMouseOverPickerChange(const ButtonPageContext& context);

  // Paints row `row` of a list into `target`: `rect` filled with
  // `background` (the selection colour for the chosen row, else the window
  // colour), the row's picture at its own size at (left + 2, top + 2 +
  // (PickerRowHeight - height) / 2), cut at the rectangle. Records the row's
  // template as NormalTemplateFile / OverTemplateFile.
  void OnNormalPickerDrawItem(int row, Bitmap& target, const Rect& rect, Color background);
  void OnMouseOverPickerDrawItem(int row, Bitmap& target, const Rect& rect, Color background);

  // "Font Normal" / "Font Mouse Over": the font dialog, both previews
  // redrawn, and the project marked changed whether or not OK was pressed.
  void OnNormalFontClicked(const ButtonPageContext& context);
  void OnMouseOverFontClicked(const ButtonPageContext& context);
  // The "Align" box now shows `itemIndex` (0 Center, 1 Left, 2 Right).
  void OnAlignChange(int itemIndex, const ButtonPageContext& context);
  // The preview area's colour button: on OK the chosen colour is PreviewColor.
  void OnPreviewColorClicked(const ButtonPageContext& context);

  // "Sub-menu buttons": the box "Own templates" was clicked. Checked, the
  // sub-entries get templates of their own, at first those of the bar's
  // size and choice; unchecked, they look like the bar's buttons again.
  // Marks the project changed.
  void OnSubMenuOwnClicked(bool own, const ButtonPageContext& context);
  // The sub-menu size box chose entry `index` of the size list: the lists
  // show that size's templates, the first one chosen in each.
  void OnSubMenuSizeChange(int index, const ButtonPageContext& context);
  // The user chose a row in a sub-menu list (choose it with SetItemIndex first).
  void OnSubMenuNormalPickerChange(const ButtonPageContext& context);
  void OnSubMenuOverPickerChange(const ButtonPageContext& context);
  void OnSubMenuNormalPickerDrawItem(int row, Bitmap& target, const Rect& rect, Color background);
  void OnSubMenuOverPickerDrawItem(int row, Bitmap& target, const Rect& rect, Color background);
  // The position of the sub-menu size in the size list, -1 when it is not there.
  int SubMenuSizeIndex() const;
  // Refills the sub-menu lists from the templates of look.subMenu's size,
  // choosing again the templates look.subMenu names (the first of the size
  // when one is gone). Nothing to show when the sub-menu has no own look.
  void RefillSubMenuPickers();

  // Among rows 0 and 1 of `sizeMatches`, the project's normal picture
  // (kNormalPictureMember) becomes the normal choice and its mouse-over picture
  // (kOverPictureMember) the mouse-over choice; their previews show "Abcde" and "Anta".
  void PickProjectPictures();

  // The template PNG whose BMP copy is `copyPath`, or "" when none is known.
  std::string TemplateFileOf(const std::string& copyPath) const;

  // Renders every entry into Koda (ButtonRenderer) unless the HTML File
  // Location box names no existing folder outside FullPageMode, or the list
  // is empty. For the modern markup each template's background is made
  // transparent (the area outside the corners of a generator-made one, else
  // by the colour its PNG declares, else its pixel (1, 1)) and the pictures
  // are rendered at every density of the context.
  // Throws std::runtime_error like RenderButtonPictures.
  void RenderButtons(const ButtonPageContext& context);

 private:
  // The transparent colour a template PNG declares.
  static std::optional<Color> DeclaredTransparentColor(const std::string& templateFile);
  void SetButtonWidth(int width, const ButtonPageContext& context);
  void SetButtonHeight(int height, const ButtonPageContext& context);
  void RefreshPreview(TemplatePicker& picker, std::string& picturePath, const Font& font,
                      std::string_view sample, Bitmap& preview);
  void DrawPickerRow(const TemplatePicker& picker, int row, Bitmap& target, const Rect& rect,
                     Color background, std::string* templateFile);

  std::optional<SubMenuTemplates> SubMenuRenderTemplates(bool modern) const;
  void TakeSubMenuRow(const TemplatePicker& picker, std::string& templateFile);

  Size workPicture_;
  Size workSubMenuPicture_;
  int pageChangeDepth_ = 0;
  int scanning_ = 0;
};

}  // namespace glintex
