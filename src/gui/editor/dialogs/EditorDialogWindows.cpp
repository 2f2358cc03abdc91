/*
 * Creates the five editor dialog windows under the main window and registers each with the Qt port
 * under its model's kind; the Effects window also joins the main window's floating windows. The
 * destructor unregisters the same five kinds. ApplyLanguage passes a language change on to every
 * window.
 */
#include "gui/editor/dialogs/EditorDialogWindows.h"

#include "gui/editor/FloatingWindows.h"
#include "gui/editor/dialogs/BrightnessDialogWindow.h"
#include "gui/editor/dialogs/ContrastDialogWindow.h"
#include "gui/editor/dialogs/EffectsDialogWindow.h"
#include "gui/editor/dialogs/RgbValuesDialogWindow.h"
#include "gui/editor/dialogs/SwapColorsDialogWindow.h"
#include "gui/port/QtUi.h"

namespace glintex::gui {

EditorDialogWindows::EditorDialogWindows(QWidget& mainWindow, MainForm& form, QtUi& ui)
    : QObject(&mainWindow),
      form_(form),
      ui_(ui),
      brightnessWindow_(new BrightnessDialogWindow(form, ui, &mainWindow)),
      contrastWindow_(new ContrastDialogWindow(form, ui, &mainWindow)),
      rgbValuesWindow_(new RgbValuesDialogWindow(form, ui, &mainWindow)),
      swapColorsWindow_(new SwapColorsDialogWindow(form, ui, &mainWindow)),
      effectsWindow_(new EffectsDialogWindow(form, ui, &mainWindow)) {
  setObjectName(QStringLiteral("editorDialogWindows"));
  EditorDialogs& models = form_.editorDialogs;
  ui_.RegisterModal(models.brightnessDialog.Kind(), *brightnessWindow_);
  ui_.RegisterModal(models.contrastDialog.Kind(), *contrastWindow_);
  ui_.RegisterModal(models.rgbValuesDialog.Kind(), *rgbValuesWindow_);
  ui_.RegisterModal(models.swapColorsDialog.Kind(), *swapColorsWindow_);
  ui_.RegisterModal(models.effectsDialog.Kind(), *effectsWindow_);
  // Effects is placed among the floating windows, at the top-right corner.
  FloatingWindows::Of(mainWindow, form).Add(*effectsWindow_, FloatingWindows::Corner::TopRight);
}

EditorDialogWindows::~EditorDialogWindows() {
  const EditorDialogs& models = form_.editorDialogs;
  for (const DialogModel* model : std::initializer_list<const DialogModel*>{
           &models.brightnessDialog, &models.contrastDialog, &models.rgbValuesDialog, &models.swapColorsDialog, &models.effectsDialog}) {
    // Unregisters the same five kinds the constructor registered, reading each kind from its model
    // again.
    ui_.UnregisterModal(model->Kind());
  }
}

void EditorDialogWindows::ApplyLanguage() {
  // Every one of the five windows takes the new texts.
  brightnessWindow_->ApplyLanguage();
  contrastWindow_->ApplyLanguage();
  rgbValuesWindow_->ApplyLanguage();
  swapColorsWindow_->ApplyLanguage();
  effectsWindow_->ApplyLanguage();
}

}  // namespace glintex::gui
