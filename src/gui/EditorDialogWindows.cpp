/*
 * Pairs each dialog model in form.editorDialogs with the window that shows it. The constructor
 * creates the windows, parented to the main window, and registers each one with QtUi under its
 * model's Kind(). The destructor unregisters the same kinds. Only the Effects window is also
 * handed to the main window's FloatingWindows.
 */
#include "gui/EditorDialogWindows.h"

#include "gui/FloatingWindows.h"
#include "gui/QtUi.h"
#include "gui/TfbrightnesDialog.h"
#include "gui/TfcontrolWindow.h"
#include "gui/TfontrastDialog.h"
#include "gui/TfrgbDialog.h"
#include "gui/TfswapDialog.h"

namespace glintex::gui {

EditorDialogWindows::EditorDialogWindows(QWidget& mainWindow, Tmainform& form, QtUi& ui)
    : QObject(&mainWindow),
      form_(form),
      ui_(ui),
      fbrightnes_(new TfbrightnesDialog(form, ui, &mainWindow)),
      fontrast_(new TfontrastDialog(form, ui, &mainWindow)),
      frgb_(new TfrgbDialog(form, ui, &mainWindow)),
      fswap_(new TfswapDialog(form, ui, &mainWindow)),
      fcontrol_(new TfcontrolWindow(form, ui, &mainWindow)) {
  setObjectName(QStringLiteral("editorDialogWindows"));
  EditorDialogs& models = form_.editorDialogs;
  // The keys are the models' Kind() values, and the destructor walks the same five models to
  // remove them.
  ui_.RegisterModal(models.fbrightnes.Kind(), *fbrightnes_);
  ui_.RegisterModal(models.fontrast.Kind(), *fontrast_);
  ui_.RegisterModal(models.frgb.Kind(), *frgb_);
  ui_.RegisterModal(models.fswap.Kind(), *fswap_);
  ui_.RegisterModal(models.fcontrol.Kind(), *fcontrol_);
  FloatingWindows::Of(mainWindow, form).Add(*fcontrol_, FloatingWindows::Corner::TopRight);
}

EditorDialogWindows::~EditorDialogWindows() {
  const EditorDialogs& models = form_.editorDialogs;
  // This list must name the same models the constructor registers, or a kind would stay
  // registered.
  for (const DialogModel* model : std::initializer_list<const DialogModel*>{
           &models.fbrightnes, &models.fontrast, &models.frgb, &models.fswap, &models.fcontrol}) {
    ui_.UnregisterModal(model->Kind());
  }
}

void EditorDialogWindows::ApplyLanguage() {
  // Brightness and Contrast are left out here.
  frgb_->ApplyLanguage();
  fswap_->ApplyLanguage();
  fcontrol_->ApplyLanguage();
}

}  // namespace glintex::gui
