/*
 * Keeps one constant array of tool rows, which ToolTable hands out whole as a span and EntryOf
 * searches by tool value. Each row's behaviour is a function returning the tool's function-local
 * static object, so each CanvasTool is built on the first call that asks for it. NoCanvasTool
 * gives a plain CanvasTool with no overrides, for the time no tool may draw.
 */
#include "editor/tools/ToolTable.h"

#include <algorithm>
#include <stdexcept>

namespace glintex {

// Each defined in the tool's own file.
const CanvasTool& PointerTool();
const CanvasTool& PencilTool();
const CanvasTool& EraserTool();
const CanvasTool& FillTool();
const CanvasTool& SprayTool();
const CanvasTool& ColorPickerTool();
const CanvasTool& LineTool();
const CanvasTool& RectangleTool();
const CanvasTool& EllipseTool();
const CanvasTool& RoundRectTool();
const CanvasTool& PlacePictureTool();

namespace {

// Constant, so the command line's steps may read it while they register.
constexpr ToolEntry kTools[] = {
    {Tool::Pointer, "pointer", "pointerButton", "arrow", EditorCursor::Arrow, "Pointer",
     PointerTool},
    {Tool::Pencil, "pencil", "pencilButton", "pencil", EditorCursor::Pencil, "Pencil",
     PencilTool},
    {Tool::Eraser, "eraser", "eraserButton", "eraser", EditorCursor::Eraser, "Eraser",
     EraserTool},
    {Tool::Fill, "fill", "fillButton", "bucket", EditorCursor::Fill, "Fill", FillTool},
    {Tool::Spray, "spray", "sprayButton", "spray-can", EditorCursor::Spray, "Spray", SprayTool},
    {Tool::ColorPicker, "picker", "colorPickerButton", "dropper", EditorCursor::ColorPicker,
     "ColorPicker", ColorPickerTool},
    {Tool::Line, "line", "lineButton", "line", EditorCursor::Line, "Line", LineTool},
    {Tool::Rectangle, "rectangle", "rectangleButton", "rectangle", EditorCursor::Rectangle,
     "Rectangle", RectangleTool},
    {Tool::Ellipse, "ellipse", "ellipseButton", "ellipse", EditorCursor::Ellipse, "Ellipse",
     EllipseTool},
    {Tool::RoundRect, "roundrect", "roundRectButton", "rounded-rectangle",
     EditorCursor::RoundRect, "RoundedRectangle", RoundRectTool},
    // Chosen on the command line by "place FILE", which names the picture.
    {Tool::PlacePicture, "", "placePictureButton", "framed-picture", EditorCursor::Arrow,
     "PlacePicture", PlacePictureTool},
};

}  // namespace

// The span covers the whole array in row order; the array is static, so the span stays valid for
// the life of the program.
std::span<const ToolEntry> ToolTable() { return kTools; }

const ToolEntry& EntryOf(Tool tool) {
  // A linear search over the eleven rows; the first row whose tool matches is returned.
  const auto* entry = std::find_if(std::begin(kTools), std::end(kTools),
                                   [tool](const ToolEntry& e) { return e.tool == tool; });
  // A Tool value with no row, such as static_cast<Tool>(6), which the enum does not name, throws
  // std::logic_error instead of dereferencing the end iterator.
  if (entry == std::end(kTools)) throw std::logic_error("a tool without a row in the tool table");
  return *entry;
}

const CanvasTool& NoCanvasTool() {
  // A function-local static, so every call returns the same object.
  static const CanvasTool none;
  return none;
}

}  // namespace glintex
