#pragma once
// The editor's top bar `penBar` over the canvas, 33 pixels high: the label
// `penSizeLabel`, the pen-size track bar `penSizeSlider` (1..10) with its read-only read-out
// `penSizeEdit`, the brush buttons `clearBrushButton` and `solidBrushButton` (one group) and
// the outline buttons `thinOutlineButton` and `penWideOutlineButton` (one group), bound to the core's
// editor through the window's runner.
#include <QFrame>

#include "app/MainForm.h"
#include "gui/editor/ToolGlyphs.h"
#include "gui/port/HandlerCall.h"

class QLineEdit;
class QSlider;
class QToolButton;

namespace glintex::gui {

class PenBar : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kHeight = 33;

  PenBar(MainForm& form, HandlerRunner run, QWidget* parent = nullptr);

  void Refresh();

 private:
  QToolButton* Choice(const char* name, const char* hint, ToolPicture picture,
                      void (PictureEditor::*click)());

  MainForm& form_;
  HandlerRunner run_;
  QSlider* penSizeSlider_ = nullptr;
  QLineEdit* penSizeEdit_ = nullptr;
  QToolButton* clearBrushButton_ = nullptr;
  QToolButton* solidBrushButton_ = nullptr;
  QToolButton* thinOutlineButton_ = nullptr;
  QToolButton* penWideOutlineButton_ = nullptr;
};

}  // namespace glintex::gui
