#pragma once
// Sub-page "buttonPage" of the navigation wizard, bound to the core's Button
// sub-page (form.buttons): the caption fonts and alignment (" Text "), the
// button size and the two picture lists with their delete buttons (which go
// to form.templates) (" Buttons "), the sub-entries' own templates and size
// (" Sub-menu buttons "), and the preview area
// `previewArea` in the preview colour, where the mouse-over preview `mouseOverPreview` lies
// beneath the normal one `normalPreview`. Both previews carry the hint code that
// swaps them. Every event goes to a core handler; Refresh() redraws.
#include <QWidget>
#include <functional>

#include "app/MainForm.h"
#include "gui/port/HandlerCall.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace glintex::gui {

class PicturePicker;

class ButtonPageView : public QWidget {
  Q_OBJECT

 public:
  ButtonPageView(MainForm& form, HandlerRunner run, QWidget* parent = nullptr);

  void Refresh();

  QLabel* NormalPreview() const { return normalPreview_; }
  QLabel* MouseOverPreview() const { return mouseOverPreview_; }


 private:
  QWidget* TextGroup();
  QWidget* ButtonsGroup();
  QWidget* PreviewGroup();
  QWidget* SubMenuGroup();
  PicturePicker* Picker(const char* name, TemplatePicker glintex::ButtonPage::*picker,
                        void (glintex::ButtonPage::*draw)(int, Bitmap&, const Rect&, Color),
                        void (glintex::ButtonPage::*change)(const ButtonPageContext&),
                        void (glintex::ButtonPage::*click)() = nullptr);

  MainForm& form_;
  HandlerRunner run_;
  QComboBox* alignBox_ = nullptr;
  QComboBox* sizeBox_ = nullptr;
  PicturePicker* normalPicker_ = nullptr;
  PicturePicker* mouseOverPicker_ = nullptr;
  QToolButton* deleteNormal_ = nullptr;  // deletes the chosen normal template
  QToolButton* deleteMouseOver_ = nullptr;  // deletes the chosen mouse-over template
  QCheckBox* ownSubMenuCheck_ = nullptr;
  QComboBox* subMenuSizeBox_ = nullptr;
  PicturePicker* subMenuNormalPicker_ = nullptr;
  PicturePicker* subMenuOverPicker_ = nullptr;
  QFrame* previewArea_ = nullptr;
  QLabel* normalPreview_ = nullptr;
  QLabel* mouseOverPreview_ = nullptr;
};

}  // namespace glintex::gui
