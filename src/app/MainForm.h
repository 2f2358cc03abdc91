#pragma once
// The program as the user drives it: the state of a run and the main
// window's handlers. It owns one object per subsystem (the navigation list,
// the Button sub-page, the export sub-page, the new-button page, ...) and the
// shell state that the desktop program draws. Everything reaches the user
// through the Ui port, so every handler runs without a display.
//
// The handlers are defined by subsystem: start-up and texts in
// MainForm.cpp, the wizard's page flow in WizardFlow.cpp, the project
// commands' wiring and the close query in ProjectWiring.cpp, the editor's
// wiring and the workshop's and Edit menu's handlers in EditorWiring.cpp. The
// buttons folders and the templates are the template library's (`templates`).
#include <functional>
#include <memory>
#include <string>

#include "app/NewButtonPage.h"
#include "app/NewButtonPageContext.h"
#include "app/ProjectCommands.h"
#include "app/ShellState.h"
#include "base/RandomSource.h"
#include "editor/EditorContext.h"
#include "editor/EditorDialogs.h"
#include "editor/PictureEditor.h"
#include "editor/PicturePreview.h"
#include "editor/TextDialog.h"
#include "lang/LanguageDialogContext.h"
#include "lang/LanguageTexts.h"
#include "lang/LanguagesDialog.h"
#include "nav/ButtonPage.h"
#include "nav/ButtonPageContext.h"
#include "nav/EntryDialog.h"
#include "nav/ExportContext.h"
#include "nav/ExportPage.h"
#include "nav/NavigationList.h"
#include "nav/NavigationListContext.h"
#include "picture/Bitmap.h"
#include "project/AppFolders.h"
#include "project/ProjectState.h"
#include "project/RecentProjects.h"
#include "project/Settings.h"
#include "project/glx/ListMember.h"
#include "templates/TemplateLibrary.h"
#include "templates/TemplateLibraryContext.h"
#include "ui/MouseArea.h"
#include "ui/Ui.h"

namespace glintex {

class MainForm {
  // Declared first: the members below are built with them.
  Ui& ui_;
  std::unique_ptr<RandomSource> random_;

 public:
  // `appFolders` comes prepared (PrepareProgramFolder); `random` is the run's
  // one source of chance.
  MainForm(Ui& ui, AppFolders appFolders, std::unique_ptr<RandomSource> random);
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  Ui& ui() { return ui_; }
  RandomSource& random() { return *random_; }

  AppFolders folders;
  Settings settings;  // includes the shared colour dialog

  ShellState shell;
  ProjectState project;
  LanguageTexts texts;
  NavigationList navigation;
  EntryDialog entryDialog;
  ButtonPage buttons;
  ExportPage exportPage;
  // The editor page; its EditedPicture is the workshop's picture at its real
  // size, which the new-button page paints.
  PictureEditor editor;
  NewButtonPage newButton{editor.EditedPicture};
  // The editor's Brightness, Contrast, RGB Values and Swap Colors dialogs and
  // the Effects window, made once and kept between showings.
  EditorDialogs editorDialogs;
  // The Text dialog and the Preview window with its full-screen view
  // (TextPreviewWiring.cpp).
  TextDialog textDialog;
  PicturePreview picturePreview;
  // The buttons folders, their dialog and list, the folder browser's path,
  // saving and deleting templates.
  TemplateLibrary templates{TemplatesContext()};
  // The list view's columns, as the language in force heads them or as an
  // opened project stored them.
  std::vector<ListColumn> listColumns;
  RecentProjects recentProjects{folders};
  ProjectCommands projects;
  // The Languages dialog, with the Download Languages dialog inside it.
  LanguagesDialog languagesDialog;
  // Set by the desktop program: puts its floating windows (Preview, Effects)
  // at their places on the screen, each time the editor is entered.
  std::function<void()> placeFloatingWindows;

  NavigationListContext NavigationContext() { return {ui_, project, entryDialog}; }
  ButtonPageContext ButtonContext();
  ExportContext ExportPageContext();
  NewButtonPageContext NewButtonContext() { return {ui_, settings.ColorDialog}; }
  EditorContext EditorPageContext();
  TemplateLibraryContext TemplatesContext();
  LanguageDialogContext LanguageContext();

  // Start-up: reads the settings (which also empties the work folders and
  // loads the colour dialog) and the Buttons Folder dialog's list, shows the
  // list page of the wizard, fills the status bar and applies the texts.
  // Returns a problem with "color.cld" or "buttlist.dat" worth telling the
  // user, or an empty text.
  std::string OnCreate();
  // Reads LanguageFile and applies its texts to what the core shows: the
  // status panels, the pages' message texts and the list's columns.
  void ApplyLanguage();
  // Optional > Languages: the Languages dialog, modally; afterwards, however
  // it closed, the language is applied again (the windows then take their
  // texts anew).
  void OnLanguagesClicked();
  // Closing was agreed: empties the work folders and writes the settings,
  // "color.cld" and "buttlist.dat" (the Buttons Folder dialog's list).
  // Failures are reported.
  void SaveSettingsOnClose();

  // The close query: asks "Save button changes as template?" while the
  // button has unsaved changes (Yes runs Save as Template), then about
  // unsaved project changes (Yes saves, and a save that is cancelled or
  // fails keeps the program open, as Cancel does); both are asked even when
  // the first is cancelled. True when the program may close.
  bool OnCloseQuery();

  // View menu opened: let events run, the progress window's caption "Progress".
  void OnViewMenuOpened();

  // The main page area receives the focus: the first scan of the buttons
  // folder (hides the start-up window).
  void OnPageAreaEntered();

  // Top bar.
  void OnNavigationClicked();
  void OnWorkshopClicked();
  // The translucency button: opacity 200, translucency toggled.
  void OnTranslucencyClicked();

  // Navigation navigator.
  void OnWizardNextClicked();
  void OnWizardBackClicked();
  // Workshop navigator's "Back" (never shown): the new-button page.
  void OnWorkshopBackClicked();
  // Workshop navigator: Next (enters the editor), New, Open.
  void OnWorkshopNextClicked();
  void OnWorkshopNewClicked();
  void OnWorkshopOpenClicked();
  // Button sub-page: "Edit Normal Button" and "Edit Mouse Over Button" open
  // the template each list drew last in the editor.
  void OnEditNormalButtonClicked();
  void OnEditMouseOverButtonClicked();
  // Edit menu: Copy and "Paste as new image" (only while the editor page shows).
  void OnCopyClicked();
  void OnPasteClicked();
  // The editor's dialog buttons: Brightness, Contrast, RGB Values, Swap
  // Colors and the Effects window.
  void OnBrightnessClicked();
  void OnContrastClicked();
  void OnRgbValuesClicked();
  void OnSwapColorsClicked();
  void OnEffectsClicked();
  // The editor's Text button and Preview button.
  void OnTextClicked();
  void OnPreviewClicked();
  PreviewContext PicturePreviewContext();

  // The application's hint changed to `hint` (the hint text of the control
  // under the mouse); the codes above show and hide things.
  void OnMouseAreaChanged(MouseArea area);

 private:
  // "Export to HTML..." and "Export To HTML" are enabled past the list
  // sub-page while the list has entries.
  void UpdateExportEnabled();
  // "No Pics in Folder", unless a project is being opened.
  void WarnNoPictures();
  ProjectCommands::Context ProjectContext();
  // Runs a handler of editorDialogs with the editor's context.
  void RunEditorDialog(void (EditorDialogs::*handler)(const AdjustContext&));
};

}  // namespace glintex
