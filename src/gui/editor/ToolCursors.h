#pragma once
// The editor's eleven tool cursors (numbers 1..11 of editor/ToolNumbers.h),
// painted once at first use: 32 x 32, black on a one-pixel white rim, the
// rest transparent. Most show a small cross on the hot spot and the tool's
// picture above and to the right; the dropper and the spray can put their
// tips on the hot spot.
#include <QCursor>
#include <QPoint>

namespace glintex::gui {

// Cursor `number` (0, or any number without a picture, is the arrow).
QCursor ToolCursor(int number);
// The hot spot of tool cursor `number` (1..11).
QPoint ToolCursorHotSpot(int number);

}  // namespace glintex::gui
