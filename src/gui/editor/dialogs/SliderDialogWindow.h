#pragma once
// The window of a one-bar adjustment (Brightness, Contrast): a label `adjustmentLabel`
// over the track bar `adjustmentBar` (-255..255, ticks every 10 on both sides). Every
// move of the bar runs the model's OnSliderChange through SetSliderPosition.
#include "gui/editor/dialogs/AdjustDialogWindow.h"

class QSlider;

namespace glintex::gui {

class SliderDialogWindow : public AdjustDialogWindow {
  Q_OBJECT

 public:
  QSlider& slider() const { return *slider_; }

 protected:
  SliderDialogWindow(const char* formName, MainForm& form, QtUi& ui, QWidget* parent);
  void ShowModel() override;

 private:
  QSlider* slider_;
};

}  // namespace glintex::gui
