#pragma once
// Caption fonts between the core and Qt's font dialog. The core stores a
// height (negative: character height in pixels; positive: cell height,
// ascent + descent); the dialog works in points at the screen's 96 dpi.
#include <QFont>

#include "picture/Font.h"

namespace glintex::gui {

QFont ToQFont(const Font& font);
// Takes face, size and style from `chosen`; colour and character set are not
// the dialog's and stay as they are in `font`.
void TakeQFont(const QFont& chosen, Font& font);

}  // namespace glintex::gui
