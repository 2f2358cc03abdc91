#pragma once
// The File menu's project commands: New Project, Open Project (from the
// open dialog and from the history), Save, Save Project As, the question
// "Save project changes?" and the history's menu handlers. File work is done
// by SaveProjectFile and OpenProjectFile; file errors go to Ui::ReportError.
//
// Choices made so that no answer of the user loses work:
// - A Yes to "Save project changes?" whose save dialog is cancelled or whose
//   save fails counts as Cancel: New or Open does not go on and the changes
//   stay.
// - Open reads and checks the whole file before anything changes: a damaged
//   file leaves the open project, its file name, the caption, the project
//   folder and the history as they were. The file joins the history only
//   once it opened, and ButtonsFolderName is replaced only by the opened
//   project's own.
// - Opening a project while another is open keeps the remembered buttons
//   folder: it stays the user's real folder, never the project folder (which
//   is emptied at the next open, with any template saved there).
#include <string>

#include "app/ProjectWindowHooks.h"
#include "app/ShellState.h"
#include "base/RandomSource.h"
#include "lang/LanguageTexts.h"
#include "nav/NavigationList.h"
#include "project/AppFolders.h"
#include "project/ProjectState.h"
#include "project/RecentProjects.h"
#include "project/glx/LayoutMember.h"
#include "ui/Ui.h"

namespace glintex {

class ProjectCommands {
 public:
  struct Context {
    Ui& ui;
    ProjectState& project;
    AppFolders& folders;
    const LanguageTexts& texts;
    ShellState& shell;
    NavigationList& navigation;
    RecentProjects& recentProjects;
    RandomSource& random;
    ProjectWindowHooks hooks;
  };

  explicit ProjectCommands(Context context) : c_(std::move(context)) {}

  // File > New Project (newProjectItem). Keeps the fonts, alignment, orientation
  // and preview colour of the previous project.
  void NewProject();
  // File > Open Project... (openProjectItem).
  void OpenProjectFromDialog();
  // A history entry of the File menu (HistoryMenu).
  void OpenProjectFromHistory(const std::string& file);
  // File > Save (saveItem): writes SaveTarget(); without one it is Save
  // Project As. True when the project was written.
  bool SaveProject();
  // File > Save Project As... (saveProjectAsItem). Changes neither the caption nor
  // ProjectFile. True when the project was written.
  bool SaveProjectAs();
  // Asks "Save project changes?" when ProjectChanged is set. True when the
  // command may go on: no changes, No, or Yes and a completed save.
  bool QuerySaveProjectChanges();

  // Opening the File menu (OnFileMenuOpened) tidies the history file.
  void OnFileMenuOpened();
  // The hidden "Clear History Files" item: empties the history.
  void OnClearHistoryFilesClicked();

  // The file Save writes: the opened project's file, else the file last
  // written by Save Project As since the start or the last New, else none.
  std::string SaveTarget() const;

  // The file names the open and save dialogs start with.
  const std::string& OpenDialogFileName() const { return openDialogFileName_; }
  const std::string& SaveDialogFileName() const { return saveDialogFileName_; }

 private:
  void OpenProject(OpenSource source, std::string file);
  void ShowOpenedProject(OpenSource source, const std::string& file);
  bool WriteProject(const std::string& target);

  Context c_;
  std::string openDialogFileName_;
  std::string saveDialogFileName_;
  std::string lastSavedFile_;  // last written by Save Project As
};

}  // namespace glintex
