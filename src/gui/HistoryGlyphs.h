#pragma once
// The pictures of the Effects window's undo and redo buttons: a curved arrow
// turning back to the left, and its mirror image turning to the right.
#include <QIcon>

namespace glintex::gui {

QIcon UndoGlyph();  // SpeedButton24
QIcon RedoGlyph();  // SpeedButton23

}  // namespace glintex::gui
