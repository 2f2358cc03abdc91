#pragma once
// The editor's cursors (editor/EditorCursor.h): the arrow and eleven tool
// cursors, painted once at first use: 32 x 32, black on a one-pixel white
// rim, the rest transparent. Most show a small cross on the hot spot and the
// tool's picture above and to the right; the dropper and the spray can put
// their tips on the hot spot.
#include <QCursor>
#include <QPoint>

#include "editor/EditorCursor.h"

namespace glintex::gui {

QCursor ToolCursor(EditorCursor cursor);
// The hot spot of a tool cursor; (0, 0) for the arrow.
QPoint ToolCursorHotSpot(EditorCursor cursor);

}  // namespace glintex::gui
