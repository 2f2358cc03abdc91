/*
 * Connects the main window's handlers to their subsystems by building context objects. These
 * contexts bundle references to the form's state, and some also carry lambdas that capture this,
 * so subsystems can call back into the form. FormCreate loads the settings, hands them to the
 * new-button and editor parts, picks the first page and applies the language. SaveSettingsOnClose
 * copies the parts' state back into the settings before saving. ApplyLanguage reloads the texts
 * and refreshes the status panels, the editor messages and the list columns built from them.
 */
#include "app/Tmainform.h"

#include <exception>

#include "app/NavilistColumns.h"
#include "lang/LanguageFile.h"
#include "nav/HtmlCodeInput.h"

namespace glintex {

ButtonPageContext Tmainform::ButtonContext() {
  return {ui_,           folders,          project,          settings.ColorDialog,
          texts,         shell,            navigation.Entries(), exportPage.epath,
          exportPage.FullPageMode, exportPage.Markup};
}

ExportContext Tmainform::ExportCtx() {
  // The five trailing members start empty and are the callbacks filled in below; each captures
  // this, so the context must not outlive the form.
  ExportContext context{ui_, folders, texts, *random_, {}, {}, {}, {}, {}};
  context.renderButtons = [this] { buttons.RenderButtons(ButtonContext()); };
  context.htmlInput = [this] {
    HtmlCodeInput input;
    input.Entries = navigation.Entries();
    input.Horizontal = navigation.rbhorizontal();
    input.Vertical = navigation.rbvertical();
    input.Space = navigation.TrackBar();
    input.PictureWidth = buttons.WorkPictureSize().width;
    input.PictureHeight = buttons.WorkPictureSize().height;
    input.PageColor = buttons.look.PreviewColor;
    return input;
  };
  context.runNext = [this] { sbnaprejClick(); };
  // Switches to the Navigation page, setting one navigator flag and clearing the other.
  context.showNavigationPage = [this] {
    shell.page = MainPage::Navigation;
    shell.xinavigatorVisible = true;
    shell.buttonnavigatorVisible = false;
  };
  context.exportSubPageShown = [this] {
    return shell.page == MainPage::Navigation && shell.subPage == WizardPage::Export;
  };
  return context;
}

TemplateLibraryContext Tmainform::TemplatesContext() {
  TemplateLibraryContext context{ui_,
                                 folders,
                                 project,
                                 texts,
                                 *random_,
                                 shell,
                                 shell.caption,
                                 shell.statusPanels[2],
                                 shell.SBHTMLEnabled,
                                 shell.xinavigatorVisible,
                                 shell.buttonnavigatorVisible,
                                 buttons,
                                 {},
                                 {},
                                 {}};
  // The button context is rebuilt at each call, so it reflects the form's state at that moment
  // rather than when this context was made.
  context.buttonContext = [this] { return ButtonContext(); };
  context.generatorPicture = [this]() -> const Bitmap& { return newButton.PngImage(); };
  // The one place that names the editor's picture.
  context.editedPicture = [this]() -> const Bitmap& { return editor.EditedPicture; };
  return context;
}

std::string Tmainform::FormCreate() {
  ui_.ProcessEvents();
  const LoadSettingsResult loaded = LoadSettings(folders, settings);
  newButton.ReadFromSettings(settings);
  editor.ReadFromSettings(settings);
  exportPage.Markup = settings.markup;
  // Problems are gathered here and returned for the caller to show; nothing is reported from this
  // method.
  std::string problem = loaded.colorFileError;
  const std::string listProblem = templates.fbutfol.FormCreate(folders.ButtonsFolderListFile());
  // A colour-file error "A" and a list error "B" give "A\nB"; with only the list error, just "B".
  if (!listProblem.empty()) problem += (problem.empty() ? "" : "\n") + listProblem;
  history.Build();
  shell.page = MainPage::Navigation;
  shell.subPage = WizardPage::List;
  shell.statusPanels[2] = loaded.statusText;
  ApplyLanguage();
  return problem;
}

LanguageDialogContext Tmainform::LanguageContext() {
  return {ui_, folders,
          LanguageDownloader(LanguageServerBase(settings.LanguageServer), folders.LanguageFolder)};
}

void Tmainform::LaNGUAGES1Click() {
  fjezik.FillList(folders);
  fjezik.BeginModal();
  ui_.ShowModal(fjezik);
  fjezik.bb1Click();  // however it went away, it is closed now
  // Texts are reloaded after the dialog, however it was closed.
  ApplyLanguage();
}

void Tmainform::ApplyLanguage() {
  // Panels 2 and 3, the editor's messages and the list columns are rebuilt from the new texts.
  texts = LoadLanguageTexts(folders.LanguageFile);
  shell.statusPanels[3] = texts.Text("Mainmenu", "DefaultButtonsfolder");
  shell.statusPanels[2] = texts.Text("Statusbar", "Buttonsfolder") + " " + folders.ButtonsFolder;
  newButton.ApplyTexts(texts);
  editor.messages.Pasteasnewimage = texts.Text("Messages", "Pasteasnewimage");
  editor.messages.Savebuttonchangesastemplate =
      texts.Text("Messages", "Savebuttonchangesastemplate");
  editor.messages.Maxbuttonsizeis200x180pixels =
      texts.Text("Messages", "Maxbuttonsizeis200x180pixels");
  navilistColumns = NavilistColumns(texts);
}

void Tmainform::SaveSettingsOnClose() {
  // The parts copy their state into the settings first, so the save writes current values.
  newButton.WriteToSettings(settings);
  editor.WriteToSettings(settings);
  settings.markup = exportPage.Markup;
  // A save failure is shown to the user instead of thrown, so closing goes on.
  try {
    SaveSettings(folders, settings, templates.fbutfol.Items());
  } catch (const std::exception& e) {
    ui_.ReportError(e.what());
  }
}

void Tmainform::nbookEnter() { buttons.nbookEnter(ButtonContext()); }

void Tmainform::Edit1Click() {
  ui_.ProcessEvents();
  ui_.SetProgressCaption("Progress");
}

void Tmainform::sbtranspClick() {
  // Each toggle resets the opacity to the translucent value, also when translucency is turned off.
  shell.opacity = ShellState::kTranslucentOpacity;
  shell.translucent = !shell.translucent;
}

void Tmainform::HintChanged(const std::string& hint) {
  // A repeated hint is ignored, so the palette sees each change once.
  if (hint == shell.currentHint) return;
  shell.currentHint = hint;
  editor.palette.HintChanged(hint);
  // Panel 1 is cleared by any hint but the canvas one; the preview hint clears the flag below and
  // any other hint sets it.
  if (hint != kHintCanvas) shell.statusPanels[1].clear();
  shell.SlikaAVisible = hint != kHintPreview;
}

}  // namespace glintex
