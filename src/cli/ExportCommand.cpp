// glintex-cli export | code: open a project as File > Open Project does
// (its pictures become the chosen templates), render, and write what
// "Export to HTML" or Next on the export sub-page write.
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/Command.h"
#include "cli/HeadlessSession.h"
#include "cli/OptionReader.h"
#include "nav/HtmlGenerator.h"
#include "project/ExportMarkup.h"

namespace fs = std::filesystem;

namespace glintex::cli {
namespace {

struct Positional {
  std::string project;
  std::string target;
  std::string folderName;
  ExportMarkup markup = ExportMarkup::Classic;
};

Positional ReadArgs(const Args& args, const char* what) {
  Positional p;
  std::vector<std::string> plain;
  OptionReader in(args);
  while (!in.Done()) {
    const std::string a = in.Take();
    if (a == "--folder-name") {
      p.folderName = in.Value(a);
      if (p.folderName.empty() || !IsValidButtonsFolderName(p.folderName)) {
        throw UsageError{"--folder-name may only hold letters, digits and underscores"};
      }
    } else if (a == "--markup") {
      const std::string name = in.Value(a);
      if (name != "classic" && name != "modern") {
        throw UsageError{"--markup is \"classic\" or \"modern\""};
      }
      p.markup = ExportMarkupFromName(name, ExportMarkup::Classic);
    } else if (a.starts_with("--")) {
      throw UsageError{"unknown option \"" + a + "\""};
    } else {
      plain.push_back(a);
    }
  }
  if (plain.size() != 2) throw UsageError{std::string("expected FILE.glx and ") + what};
  p.project = plain[0];
  p.target = plain[1];
  return p;
}

int Export(const Args& args) {
  const Positional p = ReadArgs(args, "PAGE.html");
  const fs::path page = fs::absolute(p.target);
  if (!fs::is_directory(page.parent_path())) {
    throw std::runtime_error("the folder of \"" + p.target + "\" does not exist");
  }
  HeadlessSession session;
  session.OpenProject(p.project);
  MainForm& form = session.form();
  form.exportPage.ExportFolderName = p.folderName;
  form.exportPage.Markup = p.markup;
  session.ui.saveFile = page.string();
  form.exportPage.OnExportToHtmlClicked(form.ExportCtx());
  session.ui.ThrowIfProblems();
  return 0;
}

int Code(const Args& args) {
  const Positional p = ReadArgs(args, "HTMLFOLDER");
  if (!fs::is_directory(p.target)) {
    throw std::runtime_error("the HTML folder \"" + p.target + "\" does not exist");
  }
  HeadlessSession session;
  session.OpenProject(p.project);
  MainForm& form = session.form();
  form.exportPage.htmlFileLocation = fs::absolute(p.target).lexically_normal().string();
  if (!p.folderName.empty()) form.exportPage.ButtonsFolderName = p.folderName;
  form.exportPage.Markup = p.markup;
  form.OnWizardNextClicked();
  session.ui.ThrowIfProblems();
  if (form.shell.subPage != WizardPage::Export || form.exportPage.codeLines.empty()) {
    throw std::runtime_error("the project has no entries");
  }
  std::cout << JoinLinesCrLf(form.exportPage.codeLines);
  return 0;
}

const CommandRegistrar exportRegistrar({
    "export",
    "  glintex-cli export FILE.glx PAGE.html [--folder-name NAME] [--markup classic|modern]\n"
    "                                the complete page and its picture folder beside it",
    20, &Export});

const CommandRegistrar codeRegistrar({
    "code",
    "  glintex-cli code FILE.glx HTMLFOLDER [--folder-name NAME] [--markup classic|modern]\n"
    "                                pictures into HTMLFOLDER/<name>, the code fragment on stdout",
    30, &Code});

}  // namespace
}  // namespace glintex::cli
