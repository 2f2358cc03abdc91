#pragma once
// The windows of the editor's dialogs, made once with the main window and
// registered with the Qt port for their models' kinds: Brightness,
// Contrast, RGB Values, Swap Colors and the Effects window (which also
// takes its place among the floating windows). Unregisters as it goes.
#include <QObject>
#include <QWidget>

#include "app/Tmainform.h"

namespace glintex::gui {

class QtUi;
class TfbrightnesDialog;
class TfcontrolWindow;
class TfontrastDialog;
class TfrgbDialog;
class TfswapDialog;

class EditorDialogWindows : public QObject {
  Q_OBJECT

 public:
  // The windows are parented to `mainWindow`; this object too, made first
  // so that it unregisters them before they go.
  EditorDialogWindows(QWidget& mainWindow, Tmainform& form, QtUi& ui);
  ~EditorDialogWindows() override;

  // A language was chosen: RGB Values, Swap Colors and Effects take its
  // texts; Brightness and Contrast keep those they were made with.
  void ApplyLanguage();

  TfbrightnesDialog& brightness() const { return *fbrightnes_; }
  TfontrastDialog& contrast() const { return *fontrast_; }
  TfrgbDialog& rgb() const { return *frgb_; }
  TfswapDialog& swap() const { return *fswap_; }
  TfcontrolWindow& effects() const { return *fcontrol_; }

 private:
  Tmainform& form_;
  QtUi& ui_;
  TfbrightnesDialog* fbrightnes_;
  TfontrastDialog* fontrast_;
  TfrgbDialog* frgb_;
  TfswapDialog* fswap_;
  TfcontrolWindow* fcontrol_;
};

}  // namespace glintex::gui
