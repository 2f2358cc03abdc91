#pragma once
// The window of a one-bar adjustment (Brightness, Contrast): a label `adjustmentLabel`
// over the track bar `adjustmentBar` (-255..255, ticks every 10 on both sides) with
// its value `adjustmentValue` beside it. Every move of the bar runs the model's
// OnSliderChange through SetSliderPosition.
#include "gui/editor/dialogs/AdjustDialogWindow.h"

class QLabel;
class QSlider;

namespace glintex::gui {

class SliderDialogWindow : public AdjustDialogWindow {
  Q_OBJECT

 public:
  QSlider& slider() const { return *slider_; }
  QLabel& valueLabel() const { return *value_; }

 protected:
  SliderDialogWindow(const char* formName, MainForm& form, QtUi& ui, QWidget* parent);
  void ShowModel() override;

 private:
  void ShowValue(int position);

  QSlider* slider_;
  QLabel* value_ = nullptr;
};

}  // namespace glintex::gui
