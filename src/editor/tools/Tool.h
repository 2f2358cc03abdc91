#pragma once
// The editor's canvas tools. The numbers are the ones `glintex-cli edit
// --state` reports as "tool"; tools/ToolTable.h says everything else about
// each tool.
namespace glintex {

enum class Tool {
  Pencil = 2,
  Fill = 3,
  Rectangle = 4,
  Line = 5,
  Ellipse = 7,
  RoundRect = 8,
  Spray = 9,
  ColorPicker = 10,
  Eraser = 12,
  PlacePicture = 15,
  Pointer = 16,  // the start tool
};

}  // namespace glintex
