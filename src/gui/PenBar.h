#pragma once
// The editor's top bar `Panel1` over the canvas, 33 pixels high: the label
// `l36`, the pen-size track bar `tbr` (1..10) with its read-only read-out
// `PenSize`, the brush buttons `ClearBrush` and `SolidBrush` (one group) and
// the outline buttons `sbprek` and `sbvse` (one group), bound to the core's
// editor through the window's runner.
#include <QFrame>

#include "app/Tmainform.h"
#include "gui/HandlerCall.h"
#include "gui/ToolGlyphs.h"

class QLineEdit;
class QSlider;
class QToolButton;

namespace glintex::gui {

class PenBar : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kHeight = 33;

  PenBar(Tmainform& form, HandlerRunner run, QWidget* parent = nullptr);

  void Refresh();

 private:
  QToolButton* Choice(const char* name, const char* hint, ToolPicture picture,
                      void (PictureEditor::*click)());

  Tmainform& form_;
  HandlerRunner run_;
  QSlider* tbr_ = nullptr;
  QLineEdit* PenSize_ = nullptr;
  QToolButton* ClearBrush_ = nullptr;
  QToolButton* SolidBrush_ = nullptr;
  QToolButton* sbprek_ = nullptr;
  QToolButton* sbvse_ = nullptr;
};

}  // namespace glintex::gui
