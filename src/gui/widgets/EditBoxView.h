#pragma once
// Shows the core's one-line box state (text, caret, selection) in a
// QLineEdit. The core counts characters; Qt counts UTF-16 units.
#include <QLineEdit>

#include "nav/EditBox.h"

namespace glintex::gui {

void ShowEditBox(QLineEdit& edit, const EditBox& box);
// Only the caret and selection, when the text is already shown.
void ShowSelection(QLineEdit& edit, const EditBox& box);

}  // namespace glintex::gui
