// The page flow of the main window: the top buttons and the two navigators.
#include <string>

#include "app/MainForm.h"

namespace glintex {

void MainForm::UpdateExportEnabled() {
  // Export is allowed off the list sub-page with at least one navigation entry; e.g. on Button
  // with zero entries both stay disabled.
  const bool enabled = shell.subPage != WizardPage::List && !navigation.Entries().empty();
  shell.ExportToHtmlItemEnabled = enabled;
  shell.ExportToHtmlButtonEnabled = enabled;
}

void MainForm::WarnNoPictures() {
  ui_.HideProgress();
  // While a project loads, the warning is suppressed but the progress still hides.
  if (!project.Loading) {
    ui_.Message(MessageKind::Warning, texts.Text("Messages", "NoPicsinFolder"), MessageButtons::Ok);
  }
}

void MainForm::OnNavigationClicked() {
  shell.statusPanels[0].clear();
  shell.statusPanels[3] = texts.Text("Mainmenu", "DefaultButtonsfolder");
  // The panels change even when this page is already shown; the rest happens only on an actual
  // switch.
  if (shell.page == MainPage::Navigation) return;
  if (buttons.RescanNeeded) OnPageAreaEntered();
  shell.page = MainPage::Navigation;
  shell.wizardNavigatorVisible = true;
  shell.workshopNavigatorVisible = false;
  shell.previewWindowVisible = false;
}

void MainForm::OnWorkshopClicked() {
  shell.statusPanels[3].clear();
  shell.previewWindowColor = settings.ColorDialog.Color;
  shell.previewWindowVisible = false;
  shell.workshopNextEnabled = true;
  shell.workshopBackEnabled = true;
  buttons.RescanNeeded = false;
  shell.wizardNavigatorVisible = false;
  shell.workshopNavigatorVisible = true;
  // The editor page comes back if it was shown before; otherwise the new-button page is shown and
  // repainted.
  if (editor.EditorShown) {
    shell.page = MainPage::Editor;
  } else {
    shell.page = MainPage::NewButton;
    newButton.Repaint();
  }
  // The preview window is hidden above, then restored to the user's wish here.
  shell.previewWindowVisible = shell.PreviewWanted;
  if (editor.EditedPicture.Height() != 0) {
    shell.statusPanels[0] = PictureSizeText(editor.EditedPicture);
  }
}

void MainForm::OnWorkshopBackClicked() { shell.page = MainPage::NewButton; }

void MainForm::OnWizardNextClicked() {
  // Without templates no page changes and the user is warned below.
  if (buttons.tables.TemplateCount != 0) {
    project.ProjectChanged = true;
    if (shell.page == MainPage::Editor) {
      shell.page = MainPage::Navigation;
      shell.navigationButtonEnabled = true;
    }
    // Sub-pages advance one step: List to Button, Button to Export; Export stays where it is.
    if (shell.subPage == WizardPage::List) {
      shell.subPage = WizardPage::Button;
    } else if (shell.subPage == WizardPage::Button) {
      shell.subPage = WizardPage::Export;
    }
    if (shell.subPage == WizardPage::Button && buttons.tables.sizeList.ItemIndex() < 0) {
      buttons.ChooseFirstSize(ButtonContext());
    }
    buttons.OnWizardPageChange(ButtonContext());
    ui_.ProcessEvents();
    if (shell.subPage == WizardPage::Button) {
      buttons.OnNormalPickerClicked();
      buttons.OnMouseOverPickerClicked();
    }
    // Export needs navigation entries; with none, the advance is undone back to Button.
    if (shell.subPage == WizardPage::Export && navigation.Entries().empty()) {
      shell.subPage = WizardPage::Button;
    }
    // The sub-page is read once, so both export steps act on the same decision.
    const bool onExport = shell.subPage == WizardPage::Export;
    if (onExport) exportPage.RenderAndGenerate(ExportPageContext());
    ui_.ProcessEvents();
    if (onExport) exportPage.PlacePictures(ExportPageContext());
  }
  if (buttons.tables.TemplateCount == 0) {
    WarnNoPictures();
  } else {
    UpdateExportEnabled();
  }
}

void MainForm::OnWizardBackClicked() {
  // Generated code lines are dropped on any step back.
  exportPage.codeLines.clear();
  if (shell.subPage == WizardPage::Export) {
    shell.subPage = WizardPage::Button;
  } else if (shell.subPage == WizardPage::Button) {
    shell.subPage = WizardPage::List;
  }
  buttons.OnWizardPageChange(ButtonContext());
  UpdateExportEnabled();
}

}  // namespace glintex
