// The editor reaches the rest of the main window through its context; this
// file fills it, and holds the main window's handlers that lead into the
// editor: the workshop navigator, the Button sub-page's edit buttons and the
// Edit menu, and the editor's dialog buttons.
#include "app/Tmainform.h"

namespace glintex {

EditorContext Tmainform::EditorCtx() {
  EditorContext context{.ui = ui_,
                        .project = project,
                        .colorDialog = settings.ColorDialog,
                        .pages = shell,
                        .statusPanels = shell.statusPanels,
                        .sbprevEnabled = shell.sbprevEnabled,
                        .sbnextEnabled = shell.sbnextEnabled,
                        .sb13Enabled = shell.sb13Enabled,
                        .imagezoom = shell.previewPicture,
                        .previewVisible = shell.previewWindowVisible,
                        .previewColor = shell.previewWindowColor,
                        .newButtonBackdrop = newButton.p_slika()};
  context.paintNewButton = [this] { newButton.Risi(); };
  context.showWorkshop = [this] { Sb_buttonClick(); };
  context.placeFloatingWindows = [this] {
    ++shell.floatingWindowsPlaced;
    if (placeFloatingWindows) placeFloatingWindows();
  };
  context.saveAsTemplate = [this] { return templates.SaveAsTemplate(); };
  context.random = random_.get();
  return context;
}

void Tmainform::sbnextClick() { editor.EnterEditor(EditorCtx()); }
void Tmainform::sb31Click() { editor.sb31Click(EditorCtx()); }
void Tmainform::sb32Click() { editor.sb32Click(EditorCtx()); }
void Tmainform::bb1Click() { editor.EditTemplateClick(EditorCtx(), buttons.NormalTemplateFile); }
void Tmainform::bb2Click() { editor.EditTemplateClick(EditorCtx(), buttons.OverTemplateFile); }
void Tmainform::Copy1Click() { editor.Copy1Click(EditorCtx()); }
void Tmainform::Paste1Click() { editor.Paste1Click(EditorCtx()); }

void Tmainform::RunEditorDialog(void (EditorDialogs::*handler)(const AdjustContext&)) {
  const EditorContext editorContext = EditorCtx();
  const AdjustContext context{ui_, editor, project, *random_, editorContext};
  (editorDialogs.*handler)(context);
}

void Tmainform::SpeedButton27Click() { RunEditorDialog(&EditorDialogs::SpeedButton27Click); }
void Tmainform::SpeedButton28Click() { RunEditorDialog(&EditorDialogs::SpeedButton28Click); }
void Tmainform::SpeedButton25Click() { RunEditorDialog(&EditorDialogs::SpeedButton25Click); }
void Tmainform::SpeedButton29Click() { RunEditorDialog(&EditorDialogs::SpeedButton29Click); }
void Tmainform::SpeedButton21Click() { RunEditorDialog(&EditorDialogs::SpeedButton21Click); }

}  // namespace glintex
