// The main window's editor dialog buttons: each shows the window's own
// dialog model (kept between showings) over the editor's picture and commits
// into the main window's Preview.
#include <gtest/gtest.h>

#include "app/MainForm.h"
#include "effects/Brightness.h"
#include "fakes/FakeUi.h"

namespace glintex {
namespace {

class EditorDialogsWiringTest : public ::testing::Test {
 protected:
  // ui is declared above form so it is already constructed when form's initialiser takes it;
  // swapping the two fields would hand MainForm an unconstructed FakeUi.
  EditorDialogsWiringTest() : form(ui, AppFolders{}, MakeSeededRandomSource(1)) {
    // Workshop then Next puts the editor page up with the generator's picture, so every test
    // starts inside the editor.
    form.OnWorkshopClicked();
    form.OnWorkshopNextClicked();
  }

  testing::FakeUi ui;
  MainForm form;
};

TEST_F(EditorDialogsWiringTest, EachButtonShowsItsOwnDialogAndCommits) {
  struct Case {
    // Pointer to the MainForm handler for one button, called below through form.*button.
    void (MainForm::*button)();
    const char* kind;
    // The dialog model the window itself owns; comparing addresses shows the button reuses this
    // object rather than making a new one.
    DialogModel* model;
  };
  EditorDialogs& d = form.editorDialogs;
  const Case cases[] = {{&MainForm::OnBrightnessClicked, "BrightnessDialog", &d.brightnessDialog},
                        {&MainForm::OnContrastClicked, "ContrastDialog", &d.contrastDialog},
                        {&MainForm::OnRgbValuesClicked, "RgbValuesDialog", &d.rgbValuesDialog},
                        {&MainForm::OnSwapColorsClicked, "SwapColorsDialog", &d.swapColorsDialog},
                        {&MainForm::OnEffectsClicked, "EffectsDialog", &d.effectsDialog}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    DialogModel* shown = nullptr;
    // The fake calls the handler registered for this kind when the dialog is shown; it records
    // which model came in and checks that it was open at that moment.
    ui.modalHandlers[c.kind] = [&](DialogModel& model) {
      shown = &model;
      EXPECT_TRUE(dynamic_cast<ModalDialog&>(model).IsOpen());
    };
    const int before = form.editor.history.UndoCount();
    // Emptying the preview first means it can only equal the edited picture again if the button
    // committed.
    form.shell.previewPicture = Bitmap();
    (form.*c.button)();
    EXPECT_EQ(shown, c.model);
    // Every dialog button leaves the editor on the Pointer tool.
    EXPECT_EQ(form.editor.CurrentTool, Tool::Pointer);
    // The four adjustment dialogs commit even when closed without OK; the
    // effects window commits only on Apply.
    const bool commits = c.model != &d.effectsDialog;
    EXPECT_EQ(form.editor.history.UndoCount() > before, commits);
    EXPECT_EQ(form.shell.previewPicture == form.editor.EditedPicture, commits);
  }
}

TEST_F(EditorDialogsWiringTest, BrightnessChangesTheWindowsPictureAndMarksTheButtonChanged) {
  const Bitmap before = form.editor.EditedPicture;
  form.project.ButtonChanged = false;
  ui.modalHandlers["BrightnessDialog"] = [](DialogModel& model) {
    auto& dialog = dynamic_cast<BrightnessDialog&>(model);
    // -128 is applied to a copy of the earlier picture with AdjustBrightness below, so the test
    // expects the dialog and the effect to produce the same pixels.
    dialog.SetSliderPosition(-128);
    dialog.OnOkClicked();
  };
  form.OnBrightnessClicked();
  Bitmap expected = before;
  effects::AdjustBrightness(expected, -128);
  EXPECT_TRUE(form.editor.EditedPicture == expected);
  EXPECT_TRUE(form.shell.previewPicture == expected);
  EXPECT_TRUE(form.project.ButtonChanged);
}

}  // namespace
}  // namespace glintex
