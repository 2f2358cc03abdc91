/*
 * Copies the core edit box's text and selection into a QLineEdit, turning character counts into
 * UTF-16 offsets. ShowEditBox sets the text only when it differs, then calls ShowSelection.
 * ShowSelection places either a selection or a bare caret.
 */
#include "gui/widgets/EditBoxView.h"

#include <algorithm>

namespace glintex::gui {

namespace {

// The UTF-16 position of the character at `characters`.
int Utf16Position(const QString& text, std::size_t characters) {
  int position = 0;
  for (std::size_t i = 0; i < characters && position < text.size(); ++i) {
    // A high surrogate begins a two-unit character. In "a😀b", character 2 ('b') is at UTF-16
    // position 3.
    position += text.at(position).isHighSurrogate() ? 2 : 1;
  }
  // A trailing high surrogate without its partner would step one past the end, and the clamp keeps
  // the position at the text's size.
  return std::min(position, static_cast<int>(text.size()));
}

}  // namespace

void ShowEditBox(QLineEdit& edit, const EditBox& box) {
  const QString text = QString::fromStdString(box.Text());
  if (edit.text() != text) edit.setText(text);
  ShowSelection(edit, box);
}

void ShowSelection(QLineEdit& edit, const EditBox& box) {
  const QString text = edit.text();
  const int start = Utf16Position(text, box.SelStart());
  const int end = Utf16Position(text, box.SelStart() + box.SelLength());
  // An empty selection, or one whose start and end both clamp to the end of the text, leaves only
  // the caret at start.
  if (end > start) {
    edit.setSelection(start, end - start);
  } else {
    edit.setCursorPosition(start);
  }
}

}  // namespace glintex::gui
