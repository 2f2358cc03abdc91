#pragma once
// The window of a one-bar adjustment (Brightness, Contrast): a label `l1`
// over the track bar `sbs` (-255..255, ticks every 10 on both sides). Every
// move of the bar runs the model's sbsChange through SetSbs.
#include "gui/AdjustDialogWindow.h"

class QSlider;

namespace glintex::gui {

class SliderDialogWindow : public AdjustDialogWindow {
  Q_OBJECT

 public:
  QSlider& sbs() const { return *sbs_; }

 protected:
  SliderDialogWindow(const char* formName, Tmainform& form, QtUi& ui, QWidget* parent);
  void ShowModel() override;

 private:
  QSlider* sbs_;
};

}  // namespace glintex::gui
