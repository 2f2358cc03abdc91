#pragma once
// The palette block at the top of the editor's " Advanced " group, 212 pixels
// wide, bound to the core's palette (form.editor.palette): the colour wheel
// `colorWheel` (MouseArea::ColorWheel), the brightness bar `brightnessBar` with its label
// `brightnessLabel` and read-out `brightnessValueLabel`, the sample `samplePanel` under the cross picture
// `crossPicture`, and the colour panels `foregroundSwatch` (foreground) over `backgroundSwatch`
// (background). Every event goes to a core handler through the window's
// runner; Refresh() redraws from the core.
#include <QWidget>

#include "app/MainForm.h"
#include "gui/port/HandlerCall.h"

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

  PaletteBlock(MainForm& form, HandlerRunner run, QWidget* parent = nullptr);

  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainForm& form_;
  HandlerRunner run_;
  BitmapView* wheel_ = nullptr;
  QScrollBar* brightnessBar_ = nullptr;
  QLabel* brightnessValue_ = nullptr;
  QFrame* samplePanel_ = nullptr;
  QLabel* crossPicture_ = nullptr;
  ColorSwatch* foregroundSwatch_ = nullptr;
  ColorSwatch* backgroundSwatch_ = nullptr;
};

}  // namespace glintex::gui
