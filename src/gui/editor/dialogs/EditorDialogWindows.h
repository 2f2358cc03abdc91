#pragma once
// The windows of the editor's dialogs, made once with the main window and
// registered with the Qt port for their models' kinds: Brightness,
// Contrast, RGB Values, Swap Colors and the Effects window (which also
// takes its place among the floating windows). Unregisters as it goes.
#include <QObject>
#include <QWidget>

#include "app/MainForm.h"

namespace glintex::gui {

class QtUi;
class BrightnessDialogWindow;
class EffectsDialogWindow;
class ContrastDialogWindow;
class RgbValuesDialogWindow;
class SwapColorsDialogWindow;

class EditorDialogWindows : public QObject {
  Q_OBJECT

 public:
  // The windows are parented to `mainWindow`; this object too, made first
  // so that it unregisters them before they go.
  EditorDialogWindows(QWidget& mainWindow, MainForm& form, QtUi& ui);
  ~EditorDialogWindows() override;

  // A language was chosen: RGB Values, Swap Colors and Effects take its
  // texts; Brightness and Contrast keep those they were made with.
  void ApplyLanguage();

  BrightnessDialogWindow& brightness() const { return *brightnessWindow_; }
  ContrastDialogWindow& contrast() const { return *contrastWindow_; }
  RgbValuesDialogWindow& rgb() const { return *rgbValuesWindow_; }
  SwapColorsDialogWindow& swap() const { return *swapColorsWindow_; }
  EffectsDialogWindow& effects() const { return *effectsWindow_; }

 private:
  MainForm& form_;
  QtUi& ui_;
  BrightnessDialogWindow* brightnessWindow_;
  ContrastDialogWindow* contrastWindow_;
  RgbValuesDialogWindow* rgbValuesWindow_;
  SwapColorsDialogWindow* swapColorsWindow_;
  EffectsDialogWindow* effectsWindow_;
};

}  // namespace glintex::gui
