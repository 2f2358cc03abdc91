// The page flow of the main window: the top buttons and the two navigators.
#include <string>

#include "app/Tmainform.h"

namespace glintex {

void Tmainform::UpdateExportEnabled() {
  const bool enabled = shell.subPage != WizardPage::List && !navigation.Entries().empty();
  shell.ExporttoHTML1Enabled = enabled;
  shell.SBHTMLEnabled = enabled;
}

void Tmainform::WarnNoPictures() {
  ui_.HideProgress();
  if (!project.Loading) {
    ui_.Message(MessageKind::Warning, texts.Text("Messages", "NoPicsinFolder"), MessageButtons::Ok);
  }
}

void Tmainform::sb_navigationClick() {
  shell.statusPanels[0].clear();
  shell.statusPanels[3] = texts.Text("Mainmenu", "DefaultButtonsfolder");
  if (shell.page == MainPage::Navigation) return;
  if (buttons.RescanNeeded) nbookEnter();
  shell.page = MainPage::Navigation;
  shell.xinavigatorVisible = true;
  shell.buttonnavigatorVisible = false;
  shell.previewWindowVisible = false;
}

void Tmainform::Sb_buttonClick() {
  shell.statusPanels[3].clear();
  shell.previewWindowColor = settings.ColorDialog.Color;
  shell.previewWindowVisible = false;
  shell.sbnextEnabled = true;
  shell.sbprevEnabled = true;
  buttons.RescanNeeded = false;
  shell.xinavigatorVisible = false;
  shell.buttonnavigatorVisible = true;
  if (editor.EditorShown) {
    shell.page = MainPage::Editor;
  } else {
    shell.page = MainPage::NewButton;
    newButton.Risi();
  }
  shell.previewWindowVisible = shell.PreviewWanted;
  if (editor.EditedPicture.Height() != 0) {
    shell.statusPanels[0] = PictureSizeText(editor.EditedPicture);
  }
}

void Tmainform::sbprevClick() { shell.page = MainPage::NewButton; }

void Tmainform::sbnaprejClick() {
  if (buttons.tables.TemplateCount != 0) {
    project.ProjectChanged = true;
    if (shell.page == MainPage::Editor) {
      shell.page = MainPage::Navigation;
      shell.sbnavigationEnabled = true;
    }
    if (shell.subPage == WizardPage::List) {
      shell.subPage = WizardPage::Button;
    } else if (shell.subPage == WizardPage::Button) {
      shell.subPage = WizardPage::Export;
    }
    if (shell.subPage == WizardPage::Button && buttons.tables.disponibile.ItemIndex() < 0) {
      buttons.ChooseFirstSize(ButtonContext());
    }
    buttons.PageControlChange(ButtonContext());
    ui_.ProcessEvents();
    if (shell.subPage == WizardPage::Button) {
      buttons.lbnormalClick();
      buttons.lbmouseoverClick();
    }
    if (shell.subPage == WizardPage::Export && navigation.Entries().empty()) {
      shell.subPage = WizardPage::Button;
    }
    const bool onExport = shell.subPage == WizardPage::Export;
    if (onExport) exportPage.RenderAndGenerate(ExportCtx());
    ui_.ProcessEvents();
    if (onExport) exportPage.PlacePictures(ExportCtx());
  }
  if (buttons.tables.TemplateCount == 0) {
    WarnNoPictures();
  } else {
    UpdateExportEnabled();
  }
}

void Tmainform::sbnazajClick() {
  exportPage.mc.clear();
  if (shell.subPage == WizardPage::Export) {
    shell.subPage = WizardPage::Button;
  } else if (shell.subPage == WizardPage::Button) {
    shell.subPage = WizardPage::List;
  }
  buttons.PageControlChange(ButtonContext());
  UpdateExportEnabled();
}

}  // namespace glintex
