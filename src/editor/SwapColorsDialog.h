#pragma once
// The Swap Colors dialog: five radio buttons swapRadio1..swapRadio5 ("RGB to RBG", "RGB to
// BGR", "RGB to BRG", "RGB to GRB", "RGB to GBR"). Each click that checks one
// exchanges the channels of the work picture, shows it and pushes it onto the
// undo history; clicks build on each other.
#include <array>
#include <string_view>

#include "editor/ModalDialog.h"
#include "effects/ChannelSwap.h"
#include "picture/Bitmap.h"

namespace glintex {

class SwapColorsDialog : public AdjustDialog {
 public:
  static constexpr int kRadioCount = 5;

  const char* Kind() const override { return "SwapColorsDialog"; }

  // swapRadio1..swapRadio5, checked or not.
  std::array<bool, kRadioCount> radioChecked{};
  // The picture the clicks work on while the dialog is shown.
  Bitmap work;

  // The radio's text: "RGB to RBG" for swapRadio1 ...
  static std::string RadioText(int index);
  // The main window clears all five before showing the dialog.
  void ClearRadios() { radioChecked.fill(false); }
  // A click on radio `index` (0 for swapRadio1): a radio already checked stays so
  // and nothing runs; otherwise it becomes the checked one and the swap runs.
  void OnRadioClicked(int index);

 protected:
  void OnShow() override;
  // The work picture is released.
  void OnCloseQuery() override { work = Bitmap(); }
};

}  // namespace glintex
