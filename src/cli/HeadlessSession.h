#pragma once
// A run of the program without a window, for the project commands of
// glintex-cli: a throwaway program folder (so parallel runs in a build script
// never share work folders, and no settings or history of the user change),
// a Ui that answers from what the command line said, and the main window's
// state on top of them. Everything is removed when the session ends.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "project/AppFolders.h"
#include "ui/SilentUi.h"

namespace glintex::cli {

// Answers only the questions it was given answers for (by their text),
// cancels every dialog except the file and colour choosers it was given
// answers for and the modal dialog a step scripted (`modal`), keeps a
// clipboard picture, and keeps the errors and warnings it was shown.
class CommandLineUi : public SilentUi {
 public:
  std::optional<std::string> openFile;
  std::optional<std::string> saveFile;
  std::optional<Color> color;  // what the colour dialog chooses; nothing cancels it
  std::map<std::string, Answer> answers;  // question text -> the answer given
  std::optional<Bitmap> clipboard;
  std::vector<std::string> problems;  // warnings and errors, in order
  // The user of the next modal dialogs: sets their controls through their
  // handlers and closes them. Empty: dialogs close at once as by the frame.
  std::function<void(DialogModel&)> modal;

  Answer Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                 Answer) override;
  void ReportError(const std::string& text) override { problems.push_back(text); }
  std::optional<std::string> ChooseOpenFile(const std::string&, const FileFilter&,
                                            const std::string&) override {
    return openFile;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const FileFilter&,
                                            const std::string&, const std::string&) override {
    return saveFile;
  }
  bool ChooseColor(ColorDialogState& dialog) override {
    if (!color) return false;
    dialog.Color = *color;
    return true;
  }
  void ShowModal(DialogModel& model) override {
    if (modal) modal(model);
  }
  void SetClipboardBitmap(const Bitmap& picture) override { clipboard = picture; }
  std::optional<Bitmap> ClipboardBitmap() override { return clipboard; }

  // Throws std::runtime_error with every problem shown since the last call.
  void ThrowIfProblems();
};

class HeadlessSession {
 public:
  HeadlessSession();
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  CommandLineUi ui;
  const AppFolders& folders() const { return folders_; }
  // The main window's state, started as at program start (settings are the
  // defaults of the throwaway folder).
  MainForm& form() { return *form_; }

  // Opens `file` as File > Open Project does and walks to the Button
  // sub-page, so the project's own pictures are the chosen templates.
  void OpenProject(const std::string& file);

 private:
  std::filesystem::path root_;
  AppFolders folders_;
  std::unique_ptr<MainForm> form_;
};

}  // namespace glintex::cli
