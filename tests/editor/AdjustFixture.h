#pragma once
// The editor fixture with the editor's dialogs and the context the main
// window gives them; a scripted user answers a dialog through
// ui.modalHandlers.
#include <functional>
#include <memory>
#include <type_traits>

#include "base/RandomSource.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorFixture.h"

namespace glintex::testing {

class AdjustFixture : public EditorFixture {
 protected:
  // 90 x 30 enlarges by exactly 5, so the commit reduces without loss.
  void SetUp() override {
    EnterWith(Pattern(90, 30, 5));
    project.ButtonChanged = false;
    entered = editor.WorkingBitmap;
    enteredCount = editor.history.UndoCount();
  }

  // Clicks `button` of the main window while `user` answers the dialog it
  // shows (the user closes it, or the dialog goes away unclosed). `kind`
  // names the dialog when Dialog is a common base.
  template <class Dialog>
  void Click(void (EditorDialogs::*button)(const AdjustContext&),
             std::function<void(Dialog&)> user, const char* kind = nullptr) {
    if constexpr (!std::is_abstract_v<Dialog>) {
      if (kind == nullptr) kind = Dialog().Kind();
    }
    ui.modalHandlers[kind] = [user](DialogModel& model) { user(dynamic_cast<Dialog&>(model)); };
    const EditorContext editorContext = Context();
    const AdjustContext context{ui, editor, project, *random, editorContext};
    (dialogs.*button)(context);
  }

  // Undo as the main window's button does; returns the picture shown.
  Bitmap Undo() {
    editor.OnUndoClicked(Context());
    return editor.WorkingBitmap;
  }

  int Pushes() const { return editor.history.UndoCount() - enteredCount; }

  std::unique_ptr<RandomSource> random = MakeSeededRandomSource(7);
  EditorDialogs dialogs;
  Bitmap entered;  // WorkingBitmap after entering
  int enteredCount = 0;
};

}  // namespace glintex::testing
