#pragma once
// The editor run without a window for `glintex-cli edit`: a headless main
// window whose Ui answers the questions a step names, and the editor's
// context filled by that window, so every step runs the handlers a user
// runs on screen.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "app/MainForm.h"
#include "cli/HeadlessSession.h"

namespace glintex::cli {

class EditSession {
 public:
  MainForm& form() { return session_.form(); }
  PictureEditor& editor() { return session_.form().editor; }
  CommandLineUi& ui() { return session_.ui; }
  EditorContext Context() { return session_.form().EditorPageContext(); }

  // Runs `handler` with the user answering each question whose text is a
  // key of `answers` as given (any other question is cancelled), then
  // throws std::runtime_error for any warning or error the handler showed.
  template <class Handler>
  void Run(std::initializer_list<std::pair<const std::string, Answer>> answers,
           Handler&& handler) {
    ui().answers = answers;
    handler();
    ui().answers.clear();
    ui().ThrowIfProblems();
  }

  // Throws UsageError naming `step` unless the editor page is on screen, as
  // the canvas, its tool buttons and the Edit menu's paste need.
  void RequireEditorPage(const std::string& step);

  // The mouse buttons held on the canvas (ShiftFlag bits), pressed by the
  // press steps and not yet released, and the button pressed last.
  unsigned heldButtons = 0;
  MouseButton lastPressed = MouseButton::Left;
  // The step "center" asks the next "text" step to use "Button Center".
  bool centerNextText = false;

 private:
  HeadlessSession session_;
};

}  // namespace glintex::cli
