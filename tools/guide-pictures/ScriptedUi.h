#pragma once
// The Qt port for the guide's pictures: every window and message is the real
// one, but the choosers (folder, save file, colour, font) take the answers
// the tour queued, questions take the answers it queued, and the browser is
// only recorded. A chooser or question asked with no answer queued, any other
// message box or an error report is recorded as a problem,
// and the tour stops at the next step: the pictures must show a run in which
// nothing went wrong.
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/port/QtUi.h"

namespace glintex::guide {

class ScriptedUi : public gui::QtUi {
 public:
  std::deque<std::string> folders;
  std::deque<std::string> saveFiles;
  std::deque<Color> colors;
  std::deque<Font> fonts;
  std::deque<Answer> answers;  // for questions, in order
  std::vector<std::string> browserOpened;
  std::vector<std::string> problems;

  Answer Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                 Answer defaultButton) override;
  void ReportError(const std::string& text) override;
  std::optional<std::string> ChooseFolder(const std::string& title,
                                          const std::string& startFolder) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title, const FileFilter& filter,
                                            const std::string& defaultExtension,
                                            const std::string& fileName) override;
  bool ChooseColor(ColorDialogState& dialog) override;
  bool ChooseFont(Font& font) override;
  bool OpenInBrowser(const std::string& path) override;
};

// Thrown (and reported by the tour) when the run strays from its script.
struct TourError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace glintex::guide
