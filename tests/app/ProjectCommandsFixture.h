/*
 * Builds ProjectCommands over a FileDialogUi, a seeded random source and the project, navigation
 * and shell state, with hooks that act on a WindowStandIn and append a line to `log` for each
 * window step. The test case answers the file dialogs by queuing paths in the Ui before calling
 * SaveAs or OpenFromDialog, then checks the window fields, the folder fields and the order of
 * entries in `log`. The buttons-folder hooks move ButtonsFolder and PreviousButtonsFolder the way
 * the real commands do, without touching the disk.
 */
#pragma once
// The project commands wired to a scripted Ui and to a stand-in for the rest
// of the main window: its hooks record what they were asked to do and keep
// the look and export names in plain fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/NavigationListColumns.h"
#include "app/ProjectCommands.h"
#include "fakes/FakeUi.h"
#include "project/ProgramFolderFixture.h"

namespace glintex::testing {

// What the hooks reach: the parts of the main window owned elsewhere.
struct WindowStandIn {
  Font normalFont;
  Font overFont;
  CaptionAlign align = CaptionAlign::Center;
  // Starts white; applyProject writes the project's canvas into both this and `gradient`.
  Color canvas = 0xFFFFFF;
  Color gradient = 0xFFFFFF;
  // fillSnapshot reads this field as the HTML start folder, while applyProject writes both it and
  // HtmlStartFolder.
  std::string browserPath;
  std::string HtmlStartFolder;
  std::string ButtonsFolderName;
  std::string htmlLocation;
  std::string folderNameBox;
  std::string HtmlFolder;
  std::vector<ListColumn> columns;
  std::string normalPicture;
  std::string overPicture;
  bool previewVisible = true;
};

// Also records how the file dialogs were set up.
class FileDialogUi : public FakeUi {
 public:
  // One record per dialog opened, taken from the filter's first entry only.
  struct Setup {
    std::string description;
    std::string pattern;
    std::string defaultExtension;  // empty for the open dialog
  };
  std::vector<Setup> dialogs;

  std::optional<std::string> ChooseOpenFile(const std::string& title, const FileFilter& filter,
                                            const std::string& fileName) override {
    // Logged before the answer is fetched, so a test can check how the dialog was set up even when
    // FakeUi cancels it.
    dialogs.push_back({filter.description, filter.pattern, ""});
    return FakeUi::ChooseOpenFile(title, filter, fileName);
  }
  std::optional<std::string> ChooseSaveFile(const std::string& title, const FileFilter& filter,
                                            const std::string& extension,
                                            const std::string& fileName) override {
    dialogs.push_back({filter.description, filter.pattern, extension});
    return FakeUi::ChooseSaveFile(title, filter, extension, fileName);
  }
};

class ProjectCommandsFixture : public ProgramFolderFixture {
 protected:
  // The initialisers run in declaration order and `commands` is declared last, so every member it
  // refers to exists before it is built. The hooks capture `this` and read the fields only when
  // called, and a fixed seed of 3 repeats the same random draws on every run.
  ProjectCommandsFixture()
      : recentProjects(folders),
        random(MakeSeededRandomSource(3)),
        commands({ui, project, folders, texts, shell, navigation, recentProjects, *random, Hooks()}) {
    // Filled after `commands` is built, so a snapshot taken later carries the real column set.
    window.columns = NavigationListColumns(texts);
  }

  // The hooks as the main window wires them; the buttons-folder ones behave
  // as the buttons folder commands do with the folder fields.
  ProjectWindowHooks Hooks() {
    ProjectWindowHooks h;
    h.fillSnapshot = [this](ProjectSnapshot& s) {
      s.columns = window.columns;
      s.normalFont = window.normalFont;
      s.overFont = window.overFont;
      s.align = window.align;
      s.canvas = window.canvas;
      s.htmlStartFolder = window.browserPath;
      s.buttonsFolderName = window.ButtonsFolderName;
      s.normalPicture = window.normalPicture;
      s.overPicture = window.overPicture;
    };
    h.applyProject = [this](const LoadedProject& p) {
      log.push_back("apply");
      // A font is applied only when the loaded project carries one; otherwise the window keeps its
      // own.
      if (p.normalFont) p.normalFont->ApplyTo(window.normalFont);
      if (p.overFont) p.overFont->ApplyTo(window.overFont);
      window.align = p.align;
      window.canvas = window.gradient = p.canvas;
      // One loaded folder sets both the browser path and the export start folder.
      window.browserPath = window.HtmlStartFolder = p.htmlStartFolder;
      window.ButtonsFolderName = p.buttonsFolderName;
      // Columns are replaced only when the project lists them.
      if (p.columns) window.columns = *p.columns;
    };
    h.clearExportEdits = [this] {
      log.push_back("clearExportEdits");
      window.htmlLocation.clear();
      window.folderNameBox.clear();
    };
    h.clearExportNames = [this] {
      log.push_back("clearExportNames");
      window.HtmlStartFolder.clear();
      window.ButtonsFolderName.clear();
    };
    h.resetSubMenuButtons = [this] { log.push_back("resetSubMenuButtons"); };
    h.setHtmlFolder = [this](const std::string& f) { window.HtmlFolder = f; };
    h.setBrowserPath = [this](const std::string& f) { window.browserPath = f; };
    // Logs "switch " plus the folder, then makes the old current folder the previous one; no
    // rescan is logged here.
    h.switchButtonsFolder = [this](const std::string& f) {
      log.push_back("switch " + f);
      folders.PreviousButtonsFolder = folders.ButtonsFolder;
      folders.ButtonsFolder = f;
    };
    h.defaultButtonsFolder = [this] {
      log.push_back("default");
      // An exact, case-sensitive comparison; when it matches, only "default" is logged and the
      // fields stay as they were.
      if (folders.ButtonsFolder == folders.DefaultButtonsFolder) return;
      folders.PreviousButtonsFolder = folders.ButtonsFolder;
      folders.ButtonsFolder = folders.DefaultButtonsFolder;
    };
    h.rescanTemplates = [this] {
      // With ButtonsFolder "/b" during a project load this logs "rescan /b loading", which lets a
      // test tell rescans during loading from later ones.
      log.push_back(std::string("rescan ") + folders.ButtonsFolder +
                    (project.Loading ? " loading" : ""));
    };
    h.selectProjectPictures = [this] { log.push_back("selectProjectPictures"); };
    h.hidePreviewWindow = [this] { window.previewVisible = false; };
    return h;
  }

  // A project with two entries, laid out vertically, with chosen pictures.
  void FillProject() {
    // Two entries, the second with empty third and fourth fields, spaced 9 and laid out
    // vertically, so a saved file differs from the defaults in every section.
    navigation.SetEntries({{"Home", "http://h/", "_top", "home"}, {"News", "http://n/", "", ""}});
    navigation.OnSpaceChange(9);
    navigation.SetVerticalChecked(true);
    window.normalFont.name = "Verdana";
    window.overFont.bold = true;
    window.align = CaptionAlign::Left;
    window.canvas = 0x00C0FF;
    window.browserPath = "/home/u/site";
    window.ButtonsFolderName = "pics_1";
    // The two pictures sit in the template copies folder as rows 0 and 1 and are created on disk,
    // so a save finds real files.
    window.normalPicture = folders.TemplateCopiesFolder + "/0.bmp";
    window.overPicture = folders.TemplateCopiesFolder + "/1.bmp";
    MakePicture(window.normalPicture, 40);
    MakePicture(window.overPicture, 80);
    // Marks the project changed, as an edit would.
    project.ProjectChanged = true;
  }

  // Saves the current project as `name` below the test folder.
  std::string SaveAs(const std::string& name) {
    const std::string file = (root.path() / name).string();
    // Queued so the next save dialog answers with this path; SaveProjectAs must report success.
    ui.saveChoices.push_back(file);
    EXPECT_TRUE(commands.SaveProjectAs());
    return file;
  }

  void OpenFromDialog(const std::string& file) {
    // Queued so the open dialog answers with `file`.
    ui.openChoices.push_back(file);
    commands.OpenProjectFromDialog();
  }

  FileDialogUi ui;
  ProjectState project;
  LanguageTexts texts;
  ShellState shell;
  NavigationList navigation;
  RecentProjects recentProjects;
  std::unique_ptr<RandomSource> random;
  WindowStandIn window;
  std::vector<std::string> log;
  ProjectCommands commands;
};

}  // namespace glintex::testing
