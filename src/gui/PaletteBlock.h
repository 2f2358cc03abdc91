#pragma once
// The palette block at the top of the editor's " Advanced " group, 212 pixels
// wide, bound to the core's palette (form.editor.palette): the colour wheel
// `ImagePAL` (hint "105"), the brightness bar `scbsvetlost` with its label
// `l37` and read-out `LTISk5`, the sample `PanelRGB` under the cross picture
// `imgNislike`, and the colour panels `pTbarva` (foreground) over `pObarva`
// (background). Every event goes to a core handler through the window's
// runner; Refresh() redraws from the core.
#include <QWidget>

#include "app/Tmainform.h"
#include "gui/HandlerCall.h"

class QFrame;
class QLabel;
class QScrollBar;

namespace glintex::gui {

class BitmapView;
class ColorSwatch;

class PaletteBlock : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 212;
  static constexpr int kHeight = 262;

  PaletteBlock(Tmainform& form, HandlerRunner run, QWidget* parent = nullptr);

  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Tmainform& form_;
  HandlerRunner run_;
  BitmapView* ImagePAL_ = nullptr;
  QScrollBar* scbsvetlost_ = nullptr;
  QLabel* LTISk5_ = nullptr;
  QFrame* PanelRGB_ = nullptr;
  QLabel* imgNislike_ = nullptr;
  ColorSwatch* pTbarva_ = nullptr;
  ColorSwatch* pObarva_ = nullptr;
};

}  // namespace glintex::gui
