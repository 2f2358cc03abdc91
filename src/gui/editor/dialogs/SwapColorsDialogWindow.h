#pragma once
// The "Swap Colors" window: the five radio buttons `swapRadio1`..`swapRadio5` ("RGB to RBG"
// ... "RGB to GBR"). A click goes to the model's OnRadioClicked; the buttons then
// show the model's choice, so all five start cleared at every showing and
// a click on the checked one changes nothing.
#include <QRadioButton>
#include <array>

#include "gui/editor/dialogs/AdjustDialogWindow.h"

namespace glintex::gui {

class SwapColorsDialogWindow : public AdjustDialogWindow {
  Q_OBJECT

 public:
  SwapColorsDialogWindow(MainForm& form, QtUi& ui, QWidget* parent);

  QRadioButton& Radio(int index) const { return *radios_[static_cast<std::size_t>(index)]; }

 protected:
  void ShowModel() override;

 private:
  std::array<QRadioButton*, SwapColorsDialog::kRadioCount> radios_{};
};

}  // namespace glintex::gui
