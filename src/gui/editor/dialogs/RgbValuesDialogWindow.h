#pragma once
// The "RGB Values" window: the bars `redBar`, `greenBar`, `blueBar` (-255..255) with
// their labels "Red", "Green", "Blue" and the read-only edits `redEdit`, `greenEdit`,
// `blueEdit` that show the model's texts of the three values. Every move of a
// bar runs the model's OnBarChange through SetBar.
#include <array>

#include "gui/editor/dialogs/AdjustDialogWindow.h"

class QLineEdit;
class QSlider;

namespace glintex::gui {

class RgbValuesDialogWindow : public AdjustDialogWindow {
  Q_OBJECT

 public:
  RgbValuesDialogWindow(MainForm& form, QtUi& ui, QWidget* parent);

  QSlider& Bar(RgbValuesDialog::Bar bar) const { return *bars_[static_cast<std::size_t>(bar)]; }
  QLineEdit& Edit(RgbValuesDialog::Bar bar) const { return *edits_[static_cast<std::size_t>(bar)]; }

 protected:
  void ShowModel() override;

 private:
  static constexpr std::size_t kBars = 3;
  std::array<QSlider*, kBars> bars_{};
  std::array<QLineEdit*, kBars> edits_{};
};

}  // namespace glintex::gui
