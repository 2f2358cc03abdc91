#pragma once
// The mouse cursors the editor asks for over its canvas and its palette: the
// arrow and the program's own tool cursors, which the window paints.
namespace glintex {

enum class EditorCursor {
  Arrow,
  Fill,
  ColorPicker,  // also over the palette's wheel and colour panels
  Spray,
  Rectangle,
  Pencil,
  Line,
  Ellipse,
  Eraser,
  Grid,   // painted, but no tool shows it
  Brush,  // painted, but no tool shows it
  RoundRect,
};

}  // namespace glintex
