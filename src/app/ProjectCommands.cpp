/*
 * Carries out the File menu's project commands on the window state named in the context. Save and
 * Save As collect a snapshot from the navigation list and the fillSnapshot hook and hand it to
 * SaveProjectFile. Open first settles unsaved changes and picks a file. It then reads the whole
 * file through OpenProjectFile under a loading scope before pushing the result into the list and
 * the hooks. An exception from file work is reported through the Ui and ends the command.
 */
#include "app/ProjectCommands.h"

#include <exception>
#include <filesystem>

#include "project/Settings.h"
#include "project/glx/ProjectFiles.h"

namespace glintex {
namespace {

constexpr const char* kProjectExtension = ".glx";

// The filter's label comes from section Filedialogs; the pattern is fixed to .glx files.
FileFilter ProjectFilter(const LanguageTexts& texts) {
  return {texts.Text("Filedialogs", "GlintexFile"), "*.glx"};
}

// Sets the loading flag and the busy cursor for the length of an open.
class LoadingScope {
 public:
  LoadingScope(ProjectState& project, Ui& ui) : project_(project), ui_(ui) {
    // The destructor clears both the flag and the busy cursor, so an open that returns early or
    // throws leaves neither set.
    project_.Loading = true;
  }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;
  ~LoadingScope() {
    project_.Loading = false;
    ui_.SetBusyCursor(false);
  }

 private:
  ProjectState& project_;
  Ui& ui_;
};

std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool SameFolder(const std::string& a, const std::string& b) {
  return WithoutTrailingSeparator(a) == WithoutTrailingSeparator(b);
}

}  // namespace

bool ProjectCommands::QuerySaveProjectChanges() {
  // An unchanged project asks nothing; after Yes, a cancelled or failed save returns false, so the
  // caller stops.
  if (!c_.project.ProjectChanged) return true;
  const Answer answer =
      c_.ui.Message(MessageKind::Question, c_.texts.Text("Messages", "Saveprojectchanges"),
                    MessageButtons::YesNoCancel, Answer::Yes);
  if (answer == Answer::Cancel) return false;
  if (answer == Answer::Yes) return SaveProjectAs();
  return true;
}

std::string ProjectCommands::SaveTarget() const {
  // Example: with no opened project file but an earlier Save As to x.glx, Save writes x.glx again.
  return c_.project.ProjectFile.empty() ? lastSavedFile_ : c_.project.ProjectFile;
}

bool ProjectCommands::SaveProject() {
  const std::string target = SaveTarget();
  if (target.empty()) return SaveProjectAs();
  return WriteProject(target);
}

bool ProjectCommands::SaveProjectAs() {
  const auto file =
      c_.ui.ChooseSaveFile("", ProjectFilter(c_.texts), kProjectExtension, saveDialogFileName_);
  if (!file) {
    // A cancelled dialog empties the save folders before reporting that nothing was written.
    c_.ui.ProcessEvents();
    EmptySaveFolders(c_.folders);
    return false;
  }
  // The chosen name becomes the dialog's start name even if the write then fails; only a
  // successful write makes it the save target.
  saveDialogFileName_ = *file;
  if (!WriteProject(*file)) return false;
  lastSavedFile_ = *file;
  return true;
}

bool ProjectCommands::WriteProject(const std::string& target) {
  // Save is enabled before writing, so it stays enabled even when the write fails.
  c_.shell.SaveItemEnabled = true;
  ProjectSnapshot snapshot;
  snapshot.entries = c_.navigation.Entries();
  snapshot.space = c_.navigation.Space();
  snapshot.horizontal = c_.navigation.HorizontalChecked();
  c_.hooks.fillSnapshot(snapshot);
  try {
    SaveProjectFile(snapshot, c_.folders, target);
  } catch (const std::exception& e) {
    c_.ui.ReportError(e.what());
    c_.ui.ProcessEvents();
    return false;
  }
  // The changed flag clears only after SaveProjectFile returns without throwing.
  c_.project.ProjectChanged = false;
  c_.ui.ProcessEvents();
  return true;
}

void ProjectCommands::OpenProjectFromDialog() { OpenProject(OpenSource::Dialog, {}); }

void ProjectCommands::OpenProjectFromHistory(const std::string& file) {
  OpenProject(OpenSource::History, file);
}

void ProjectCommands::OpenProject(OpenSource source, std::string file) {
  // The start name is cleared first, so the open dialog starts empty; it is set again only once a
  // file has opened.
  openDialogFileName_.clear();
  c_.hooks.clearExportEdits();
  if (!QuerySaveProjectChanges()) return;
  if (source == OpenSource::Dialog) {
    const auto chosen = c_.ui.ChooseOpenFile("", ProjectFilter(c_.texts), openDialogFileName_);
    if (!chosen) {
      saveDialogFileName_.clear();
      c_.shell.statusPanels[0].clear();
      return;
    }
    file = *chosen;
  }

  // The loading flag stays set until return; a read failure returns before any project state below
  // is touched.
  const LoadingScope loading(c_.project, c_.ui);
  LoadedProject loaded;
  try {
    loaded = OpenProjectFile(file, c_.folders, source, c_.random);
  } catch (const std::exception& e) {
    c_.ui.ReportError(e.what());
    return;
  }

  c_.project.ProjectFile = file;
  openDialogFileName_ = file;
  c_.shell.SaveItemEnabled = true;
  if (source == OpenSource::Dialog) {
    try {
      c_.recentProjects.AddFile(file);
    } catch (const std::exception& e) {
      c_.ui.ReportError(e.what());  // the project is open; only its history entry is missing
    }
  }
  // The folders are compared after trailing slashes are trimmed, so "p/" and "p" count as the same
  // folder.
  if (!SameFolder(c_.folders.ButtonsFolder, c_.folders.ProjectFolder)) {
    c_.folders.RememberedButtonsFolder = c_.folders.ButtonsFolder;
  }
  c_.shell.workshopNavigatorVisible = false;
  c_.shell.caption = "Glintex - " + std::filesystem::path(file).filename().string();

  c_.navigation.SetEntries(loaded.entries);
  c_.hooks.applyProject(loaded);
  c_.navigation.OnSpaceChange(loaded.space);
  // A history open clears both orientation boxes first, so a file without an orientation leaves
  // both unchecked; a dialog open keeps the current choice instead.
  if (source == OpenSource::History) {
    c_.navigation.SetHorizontalChecked(false);
    c_.navigation.SetVerticalChecked(false);
  }
  if (loaded.horizontal) {
    if (*loaded.horizontal) {
      c_.navigation.SetHorizontalChecked(true);
    } else {
      c_.navigation.SetVerticalChecked(true);
    }
  }
  ShowOpenedProject(source, file);
}

void ProjectCommands::ShowOpenedProject(OpenSource source, const std::string& file) {
  // The buttons folder becomes the project folder before the rescan, so the rescan lists the
  // opened project's own templates.
  c_.hooks.setHtmlFolder(c_.folders.ProjectFolder);
  c_.ui.SetBusyCursor(true);
  c_.folders.ButtonsFolder = c_.folders.ProjectFolder;
  c_.ui.ProcessEvents();
  c_.shell.page = MainPage::Navigation;
  c_.shell.subPage = WizardPage::List;
  c_.shell.wizardNavigatorVisible = true;
  c_.hooks.rescanTemplates();

  // Loading clears here, before the pictures are selected; the scope in OpenProject clears it
  // again on return.
  c_.project.Loading = false;
  c_.ui.ProcessEvents();
  c_.ui.SetBusyCursor(false);
  c_.hooks.selectProjectPictures();

  c_.shell.statusPanels[2] = c_.texts.Text("Statusbar", "Statusbarproject");
  c_.project.ProjectChanged = false;
  saveDialogFileName_ = file;
  c_.shell.statusPanels[0].clear();
  if (source == OpenSource::History) {
    c_.shell.statusPanels[3] = c_.texts.Text("Mainmenu", "DefaultButtonsfolder");
  }
}

void ProjectCommands::NewProject() {
  if (!QuerySaveProjectChanges()) return;
  c_.hooks.clearExportNames();
  c_.hooks.resetSubMenuButtons();
  c_.navigation.ResetForNewProject();  // no entries, spacing back to 4
  c_.project.ProjectChanged = false;
  saveDialogFileName_.clear();
  openDialogFileName_.clear();
  c_.project.ProjectFile.clear();
  lastSavedFile_.clear();
  // A remembered folder is restored only when it is longer than three characters; otherwise the
  // current buttons folder stays.
  if (c_.folders.RememberedButtonsFolder.size() > 3) {
    c_.folders.ButtonsFolder = c_.folders.RememberedButtonsFolder;
  }
  c_.shell.ExportToHtmlButtonEnabled = false;
  c_.hooks.setBrowserPath(c_.folders.ButtonsFolder);
  c_.hooks.switchButtonsFolder(c_.folders.ButtonsFolder);
  c_.shell.statusPanels[2] = ButtonsFolderStatusText(c_.folders);
  c_.shell.caption = "Glintex";
  c_.shell.statusPanels[0].clear();
  c_.hooks.clearExportEdits();
  c_.hooks.defaultButtonsFolder();
  c_.shell.SaveItemEnabled = false;
  c_.shell.wizardNavigatorVisible = true;
  c_.shell.workshopNavigatorVisible = false;
  c_.hooks.hidePreviewWindow();
}

void ProjectCommands::OnFileMenuOpened() { c_.recentProjects.Tidy(); }

void ProjectCommands::OnClearHistoryFilesClicked() {
  try {
    // A failure to clear is only reported, and the menu carries on.
    c_.recentProjects.Clear();
  } catch (const std::exception& e) {
    c_.ui.ReportError(e.what());
  }
}

}  // namespace glintex
