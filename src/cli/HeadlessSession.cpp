/*
 * Runs the program's main window without showing it. The constructor starts the font engine, makes
 * a unique temporary program folder with mkdtemp, lays out its fixed folders, copies in the marker
 * file and then builds and starts the MainForm. CommandLineUi records warnings and errors, answers
 * questions from its answers map and turns what it collected into one exception. OpenProject
 * answers the open dialog through ui.openFile and then presses Next. The destructor drops the form
 * and then deletes the folder.
 */
#include "cli/HeadlessSession.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "base/RandomSource.h"
#include "picture/FontEngine.h"
#include "project/ProgramEnvironment.h"
#include "project/ProgramFolderSetup.h"
#include "project/glx/ProjectMembers.h"

namespace fs = std::filesystem;

namespace glintex::cli {

Answer CommandLineUi::Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                              Answer) {
  // Warnings and errors are recorded whatever buttons they show. OK-only messages get Ok, and
  // other questions get the answer stored under their exact text, or Cancel; the passed default
  // answer is ignored.
  if (kind == MessageKind::Warning || kind == MessageKind::Error) problems.push_back(text);
  if (buttons == MessageButtons::Ok) return Answer::Ok;
  const auto given = answers.find(text);
  return given != answers.end() ? given->second : Answer::Cancel;
}

void CommandLineUi::ThrowIfProblems() {
  if (problems.empty()) return;
  std::string all;
  for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
  // The list is cleared before throwing, so a later call reports only problems shown after this
  // one.
  problems.clear();
  throw std::runtime_error(all);
}

HeadlessSession::HeadlessSession() {
  // Every session draws captions: the fonts load while the folders are made
  // and the project is opened.
  StartFontEngine();
  std::string pattern = (fs::temp_directory_path() / "glintex-cli-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the path of the folder it made.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a work folder in " + fs::temp_directory_path().string());
  }
  root_ = pattern;
  folders_ = AppFolders::ForProgramFolder(root_.string() + "/");
  CreateFixedFolders(folders_);
  // The container's first member is the program's marker file.
  const fs::path data = FindShippedData(ProgramEnvironment::Current());
  std::error_code ec;
  if (data.empty() || !fs::copy_file(data / kMarkerFile, root_ / kMarkerFile, ec)) {
    // The destructor does not run when a constructor throws, so the folder already made is removed
    // here.
    fs::remove_all(root_, ec);
    throw std::runtime_error(std::string("the program's data folder with \"") + kMarkerFile +
                             "\" was not found");
  }
  form_ = std::make_unique<MainForm>(ui, folders_, MakeRandomSourceFromEnvironment());
  form_->OnCreate();
}

HeadlessSession::~HeadlessSession() {
  // The form is released explicitly before its program folder is deleted.
  form_.reset();
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void HeadlessSession::OpenProject(const std::string& file) {
  if (!fs::is_regular_file(file)) throw std::runtime_error("\"" + file + "\" is not a project file");
  ui.openFile = fs::absolute(file).string();
  form_->projects.OpenProjectFromDialog();
  ui.ThrowIfProblems();
  form_->OnWizardNextClicked();
  ui.ThrowIfProblems();
  // Checked after Next, once the chosen templates have been taken from the project.
  if (form_->buttons.look.NormalPicture.empty() || form_->buttons.look.OverPicture.empty()) {
    throw std::runtime_error("\"" + file + "\" holds no button pictures");
  }
}

}  // namespace glintex::cli
