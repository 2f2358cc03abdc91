#pragma once
// The pictures on the editor's tool buttons and on the brush and outline
// buttons of its top bar, painted once at 24 pixels (and twice that for
// dense screens) in one flat, outlined style.
#include <QIcon>
#include <string_view>

namespace glintex::gui {

enum class ToolPicture {
  Pointer,
  Pencil,
  Undo,
  Redo,
  Preview,  // a magnifier: the Preview window
  Picker,   // a dropper
  Eraser,
  Line,
  Bucket,
  Rectangle,
  Ellipse,
  RoundRect,
  FlipHorizontal,
  FlipVertical,
  MirrorRight,
  MirrorDown,
  Brightness,  // a sun
  Contrast,    // a half-filled circle
  Text,        // "T"
  Spray,
  Rgb,
  SwapColors,
  PlacePicture,
  Effects,  // sparkles
  ClearBrush,
  SolidBrush,
  ThinOutline,
  PenOutline,
};

QIcon ToolGlyph(ToolPicture picture);
// A canvas tool's picture by the name the tool table gives it
// (editor/tools/ToolTable.h); a null icon for a name without a picture.
QIcon ToolGlyph(std::string_view name);

}  // namespace glintex::gui
