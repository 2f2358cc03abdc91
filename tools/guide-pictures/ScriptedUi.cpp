/*
 * Serves the port's choosers and questions from the queues the tour filled, one answer per call in
 * the order queued. An empty chooser queue throws TourError naming the dialog. Other message boxes
 * and error reports are appended to `problems`, and browser requests are only recorded.
 */
#include "ScriptedUi.h"


namespace glintex::guide {
namespace {

template <typename T>
T Next(std::deque<T>& queue, const std::string& what) {
  if (queue.empty()) throw TourError("unexpected " + what);
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}

}  // namespace

Answer ScriptedUi::Message(MessageKind kind, const std::string& text, MessageButtons, Answer) {
  // A question with no answer queued falls through, so it is recorded as a problem and answered
  // Cancel instead of throwing.
  if (kind == MessageKind::Question && !answers.empty()) return Next(answers, "question");
  problems.push_back("a message box came up: " + text);
  return Answer::Cancel;
}

void ScriptedUi::ReportError(const std::string& text) {
  problems.push_back("an error was reported: " + text);
}

std::optional<std::string> ScriptedUi::ChooseFolder(const std::string& title, const std::string&) {
  return Next(folders, "folder browser \"" + title + "\"");
}

std::optional<std::string> ScriptedUi::ChooseSaveFile(const std::string& title, const FileFilter&,
                                                      const std::string&, const std::string&) {
  return Next(saveFiles, "save dialog \"" + title + "\"");
}

bool ScriptedUi::ChooseColor(ColorDialogState& dialog) {
  // Returning true acts as an accepted dialog, so the caller uses the queued colour.
  dialog.Color = Next(colors, "colour dialog");
  return true;
}

bool ScriptedUi::ChooseFont(Font& font) {
  font = Next(fonts, "font dialog");
  return true;
}

bool ScriptedUi::OpenInBrowser(const std::string& path) {
  browserOpened.push_back(path);
  return true;
}

}  // namespace glintex::guide
