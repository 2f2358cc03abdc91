#pragma once
// Sub-page "dva" of the navigation wizard, bound to the core's Button
// sub-page (form.buttons): the caption fonts and alignment (" Text "), the
// button size and the two picture lists with their delete buttons (which go
// to form.templates) (" Buttons "), and the preview area
// `gb9` in the preview colour, where the mouse-over preview `SlikaB` lies
// beneath the normal one `SlikaA`. Both previews carry the hint code that
// swaps them. Every event goes to a core handler; Refresh() redraws.
#include <QWidget>
#include <functional>

#include "app/Tmainform.h"

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace glintex::gui {

class PicturePicker;

class ButtonPage : public QWidget {
  Q_OBJECT

 public:
  ButtonPage(Tmainform& form, QWidget* parent = nullptr);

  void Refresh();

  QLabel* SlikaA() const { return slikaA_; }
  QLabel* SlikaB() const { return slikaB_; }

 signals:
  // A handler ran: the core's state may have changed beyond this page.
  void changed();

 private:
  QWidget* TextGroup();
  QWidget* ButtonsGroup();
  QWidget* PreviewGroup();
  PicturePicker* Picker(const char* name, TemplatePicker glintex::ButtonPage::*picker,
                        void (glintex::ButtonPage::*draw)(int, Bitmap&, const Rect&, Color),
                        void (glintex::ButtonPage::*change)(const ButtonPageContext&),
                        void (glintex::ButtonPage::*click)());
  // Runs a handler of the page, then tells the window.
  void Run(const std::function<void()>& handler);

  Tmainform& form_;
  QComboBox* cbalign_ = nullptr;
  QComboBox* disponibile_ = nullptr;
  PicturePicker* lbnormal_ = nullptr;
  PicturePicker* lbmouseover_ = nullptr;
  QToolButton* sbda_ = nullptr;  // deletes the chosen normal template
  QToolButton* sbdb_ = nullptr;  // deletes the chosen mouse-over template
  QFrame* gb9_ = nullptr;
  QLabel* slikaA_ = nullptr;
  QLabel* slikaB_ = nullptr;
};

}  // namespace glintex::gui
