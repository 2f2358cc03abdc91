// The editor reaches the rest of the main window through its context; this
// file fills it, and holds the main window's handlers that lead into the
// editor: the workshop navigator, the Button sub-page's edit buttons and the
// Edit menu, and the editor's dialog buttons.
#include "app/MainForm.h"

namespace glintex {

// Built anew for every handler call, right before it. The callbacks capture this, so a context
// must not outlive the form.
EditorContext MainForm::EditorPageContext() {
  EditorContext context{.ui = ui_,
                        .project = project,
                        .colorDialog = settings.ColorDialog,
                        .pages = shell,
                        .statusPanels = shell.statusPanels,
                        .workshopBackEnabled = shell.workshopBackEnabled,
                        .workshopNextEnabled = shell.workshopNextEnabled,
                        .saveAsButtonEnabled = shell.saveAsButtonEnabled,
                        .previewPicture = shell.previewPicture,
                        .previewVisible = shell.previewWindowVisible,
                        .previewColor = shell.previewWindowColor,
                        .newButtonBackdrop = newButton.BackdropColor()};
  context.paintNewButton = [this] { newButton.Repaint(); };
  context.showWorkshop = [this] { OnWorkshopClicked(); };
  // Every placement is counted in shell, even when the desktop program has set no placing
  // function; an unset std::function is not called, because calling it would throw.
  context.placeFloatingWindows = [this] {
    ++shell.floatingWindowsPlaced;
    if (placeFloatingWindows) placeFloatingWindows();
  };
  // Save as Template runs through the template library, not through the editor.
  context.saveAsTemplate = [this] { return templates.SaveAsTemplate(); };
  // A plain pointer; the form keeps owning the source through random_.
  context.random = random_.get();
  return context;
}

void MainForm::OnWorkshopNextClicked() { editor.EnterEditor(EditorPageContext()); }
void MainForm::OnWorkshopNewClicked() { editor.OnNewClicked(EditorPageContext()); }
void MainForm::OnWorkshopOpenClicked() { editor.OnOpenClicked(EditorPageContext()); }
// Both edit buttons share one handler and differ only in the template file they pass.
void MainForm::OnEditNormalButtonClicked() { editor.OnEditTemplateClicked(EditorPageContext(), buttons.NormalTemplateFile); }
void MainForm::OnEditMouseOverButtonClicked() { editor.OnEditTemplateClicked(EditorPageContext(), buttons.OverTemplateFile); }
void MainForm::OnCopyClicked() { editor.OnCopyClicked(EditorPageContext()); }
void MainForm::OnPasteClicked() { editor.OnPasteAsNewImageClicked(EditorPageContext()); }

// Takes a pointer to an EditorDialogs member, so each dialog button below is one line that names
// its handler.
void MainForm::RunEditorDialog(void (EditorDialogs::*handler)(const AdjustContext&)) {
  // Kept in a local that lives until the handler returns, because the AdjustContext below is built
  // from it.
  const EditorContext editorContext = EditorPageContext();
  const AdjustContext context{ui_, editor, project, *random_, editorContext};
  (editorDialogs.*handler)(context);
}

void MainForm::OnBrightnessClicked() { RunEditorDialog(&EditorDialogs::OnBrightnessClicked); }
void MainForm::OnContrastClicked() { RunEditorDialog(&EditorDialogs::OnContrastClicked); }
void MainForm::OnRgbValuesClicked() { RunEditorDialog(&EditorDialogs::OnRgbValuesClicked); }
void MainForm::OnSwapColorsClicked() { RunEditorDialog(&EditorDialogs::OnSwapColorsClicked); }
void MainForm::OnEffectsClicked() { RunEditorDialog(&EditorDialogs::OnEffectsClicked); }

}  // namespace glintex
