#pragma once
// The editor's dialogs, made once and kept for the whole run, and the main
// window's handlers of the buttons that show them: Brightness
// (brightnessButton), Contrast (contrastButton), RGB Values (rgbValuesButton), Swap
// Colors (swapColorsButton) and Effects (effectsButton).
//
// An adjustment dialog's button presses the pointer button, keeps a copy of
// WorkingBitmap, shows the dialog, puts the copy back after Cancel, commits
// (PictureEditor::Commit) after OK and Cancel alike (so a cancelled dialog
// still adds a snapshot), and ends with the pointer tool.
#include "editor/AdjustContext.h"
#include "editor/BrightnessDialog.h"
#include "editor/ContrastDialog.h"
#include "editor/EffectsDialog.h"
#include "editor/RgbValuesDialog.h"
#include "editor/SwapColorsDialog.h"

namespace glintex {

class EditorDialogs {
 public:
  BrightnessDialog brightnessDialog;
  ContrastDialog contrastDialog;
  RgbValuesDialog rgbValuesDialog;
  SwapColorsDialog swapColorsDialog;
  EffectsDialog effectsDialog;

  void OnBrightnessClicked(const AdjustContext& context);
  void OnContrastClicked(const AdjustContext& context);
  void OnRgbValuesClicked(const AdjustContext& context);
  void OnSwapColorsClicked(const AdjustContext& context);
  // The effects window, which has the canvas while it is up (effectsWindow);
  // the pointer after.
  void OnEffectsClicked(const AdjustContext& context);

 private:
  // Shows `dialog` with WorkingBitmap kept as `copy`, restoring `copy` after
  // Cancel, then commits and selects the pointer.
  static void RunAdjustDialog(const AdjustContext& context, AdjustDialog& dialog,
                              const Bitmap& copy);
};

}  // namespace glintex
