/*
 * Assembles the contexts through which each subsystem reaches the parts of the form it needs, and
 * runs start-up, language changes, settings saving and a few shell handlers. Their callbacks
 * capture this, so subsystems call back into the form rather than into each other. OnCreate moves
 * values from settings into the pages, and SaveSettingsOnClose moves the same values back before
 * writing.
 */
#include "app/MainForm.h"

#include <exception>

#include "app/ModelTexts.h"
#include "app/NavigationListColumns.h"
#include "lang/LanguageFile.h"
#include "nav/HtmlCodeInput.h"

namespace glintex {

ButtonPageContext MainForm::ButtonContext() {
  // An aggregate built by position, so this order must follow ButtonPageContext's members;
  // navigation.Entries() is called when the context is built.
  return {ui_,           folders,          project,          settings.ColorDialog,
          texts,         shell,            navigation.Entries(), exportPage.htmlFileLocation,
          exportPage.FullPageMode, exportPage.Markup, exportPage.Densities,
          exportPage.Pictures,     exportPage.Encoding};
}

ExportContext MainForm::ExportPageContext() {
  ExportContext context{ui_, folders, texts, *random_, {}, {}, {}, {}, {}};
  context.renderButtons = [this] { buttons.RenderButtons(ButtonContext()); };
  // Gathers the layout and picture sizes each time it is called, not when the context is built, so
  // the HTML follows the state at export time.
  context.htmlInput = [this] {
    HtmlCodeInput input;
    input.Entries = navigation.Entries();
    input.Horizontal = navigation.HorizontalChecked();
    input.Vertical = navigation.VerticalChecked();
    input.Space = navigation.Space();
    input.PictureWidth = buttons.WorkPictureSize().width;
    input.PictureHeight = buttons.WorkPictureSize().height;
    input.SubMenuPictureWidth = buttons.WorkSubMenuPictureSize().width;
    input.SubMenuPictureHeight = buttons.WorkSubMenuPictureSize().height;
    input.PageColor = buttons.look.PreviewColor;
    return input;
  };
  context.runNext = [this] { OnWizardNextClicked(); };
  // A notice here leaves panel 3 non-empty, which ApplyLanguage takes as the default-folder link
  // being shown, and so overwrites it with that link's text.
  context.showNotice = [this](const std::string& text) { shell.statusPanels[3] = text; };
  context.markProjectChanged = [this] { project.ProjectChanged = true; };
  context.showNavigationPage = [this] {
    shell.page = MainPage::Navigation;
    shell.wizardNavigatorVisible = true;
    shell.workshopNavigatorVisible = false;
  };
  context.exportSubPageShown = [this] {
    return shell.page == MainPage::Navigation && shell.subPage == WizardPage::Export;
  };
  return context;
}

TemplateLibraryContext MainForm::TemplatesContext() {
  // Called from the initializer of templates, which is declared after every member named here, so
  // all of them are already built; declaring templates earlier would hand it members not yet
  // constructed.
  TemplateLibraryContext context{ui_,
                                 folders,
                                 project,
                                 texts,
                                 *random_,
                                 shell,
                                 shell.caption,
                                 shell.statusPanels[2],
                                 shell.statusPanels[3],
                                 shell.ExportToHtmlButtonEnabled,
                                 shell.wizardNavigatorVisible,
                                 shell.workshopNavigatorVisible,
                                 buttons,
                                 {},
                                 {},
                                 {},
                                 {}};
  context.buttonContext = [this] { return ButtonContext(); };
  // Returns a reference into newButton, so callers always see its current picture.
  context.generatorPicture = [this]() -> const Bitmap& { return newButton.TransparentPicture(); };
  context.generatorDesign = [this] { return newButton.Design(); };
  // The one place that names the editor's picture.
  context.editedPicture = [this]() -> const Bitmap& { return editor.EditedPicture; };
  return context;
}

std::string MainForm::OnCreate() {
  ui_.ProcessEvents();
  const LoadSettingsResult loaded = LoadSettings(folders, settings);
  newButton.ReadFromSettings(settings);
  editor.ReadFromSettings(settings);
  exportPage.Markup = settings.markup;
  exportPage.Densities = settings.densities;
  exportPage.Pictures = settings.pictures;
  exportPage.Encoding = settings.encoding;
  std::string problem = loaded.colorFileError;
  const std::string listProblem = templates.buttonsFolderDialog.OnCreate(folders.ButtonsFolderListFile());
  // Problems are joined by a newline: a colour-file error A and a list error B give A, a newline,
  // then B. Either one alone comes back unchanged.
  if (!listProblem.empty()) problem += (problem.empty() ? "" : "\n") + listProblem;
  recentProjects.Build();
  shell.page = MainPage::Navigation;
  shell.subPage = WizardPage::List;
  shell.statusPanels[2] = loaded.statusText;
  ApplyLanguage();
  // Set after ApplyLanguage, so the start page shows the default-folder link in the loaded
  // language.
  shell.statusPanels[3] = texts.Text("Mainmenu", "DefaultButtonsfolder");
  return problem;
}

LanguageDialogContext MainForm::LanguageContext() {
  return {ui_, folders,
          LanguageDownloader(LanguageServerBase(settings.LanguageServer), folders.LanguageFolder)};
}

void MainForm::OnLanguagesClicked() {
  languagesDialog.FillList(folders);
  languagesDialog.BeginModal();
  ui_.ShowModal(languagesDialog);
  languagesDialog.OnCancelClicked();  // however it went away, it is closed now
  ApplyLanguage();
}

void MainForm::ApplyLanguage() {
  // Status panel 3 shows its link only on the pages that show it.
  const bool defaultFolderShown = !shell.statusPanels[3].empty();
  texts = LoadLanguageTexts(folders.LanguageFile);
  // Refilled only where it was showing; a blank panel stays blank.
  if (defaultFolderShown) shell.statusPanels[3] = texts.Text("Mainmenu", "DefaultButtonsfolder");
  shell.statusPanels[2] = texts.Text("Statusbar", "Buttonsfolder") + " " + folders.ButtonsFolder;
  newButton.ApplyTexts(texts);
  ApplyTextsToModels(texts, *this);
  // Replaces any columns an opened project stored with the language's own headings.
  listColumns = NavigationListColumns(texts);
}

void MainForm::SaveSettingsOnClose() {
  // The reverse of OnCreate: the pages' values go back into settings before they are written.
  newButton.WriteToSettings(settings);
  editor.WriteToSettings(settings);
  settings.markup = exportPage.Markup;
  settings.densities = exportPage.Densities;
  settings.pictures = exportPage.Pictures;
  settings.encoding = exportPage.Encoding;
  // A failed save is reported, not rethrown, so closing goes on.
  try {
    SaveSettings(folders, settings, templates.buttonsFolderDialog.Items());
  } catch (const std::exception& e) {
    ui_.ReportError(e.what());
  }
}

void MainForm::OnPageAreaEntered() { buttons.OnPageAreaEnter(ButtonContext()); }

void MainForm::OnViewMenuOpened() {
  ui_.ProcessEvents();
  ui_.SetProgressCaption(texts.Text("Mainmenu2", "Progress"));
}

void MainForm::OnTranslucencyClicked() {
  // The opacity is set on every click while the flag toggles, so two clicks restore the flag but
  // leave the opacity at kTranslucentOpacity.
  shell.opacity = ShellState::kTranslucentOpacity;
  shell.translucent = !shell.translucent;
}

void MainForm::OnMouseAreaChanged(MouseArea area) {
  // A repeated area changes nothing, so the palette hears of each change only once.
  if (area == shell.mouseArea) return;
  shell.mouseArea = area;
  editor.palette.OnMouseAreaChanged(area);
  if (area != MouseArea::Canvas) shell.statusPanels[1].clear();
  // The normal preview is hidden only while the mouse is over the button preview.
  shell.NormalPreviewVisible = area != MouseArea::ButtonPreview;
}

}  // namespace glintex
