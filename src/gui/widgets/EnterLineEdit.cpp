/*
 * Emits entered after QLineEdit has handled the focus-in, so receivers see the caret and selection
 * Qt has already set and can override them.
 */
#include "gui/widgets/EnterLineEdit.h"

namespace glintex::gui {

void EnterLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit entered();
}

}  // namespace glintex::gui
