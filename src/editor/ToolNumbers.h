#pragma once
// The numbers of the editor's tools (CurrentTool) and of the canvas cursors.
namespace glintex {

inline constexpr int kToolPencil = 2;
inline constexpr int kToolFill = 3;
inline constexpr int kToolRectangle = 4;
inline constexpr int kToolLine = 5;
inline constexpr int kToolEllipse = 7;
inline constexpr int kToolRoundRect = 8;
inline constexpr int kToolSpray = 9;
inline constexpr int kToolColorPicker = 10;
inline constexpr int kToolEffectsClosing = 11;  // set by the effects window while it closes
inline constexpr int kToolEraser = 12;
inline constexpr int kToolPlacePicture = 15;
inline constexpr int kToolPointer = 16;  // the start tool
inline constexpr int kToolEffectsOpen = 17;

// Canvas cursor 0 is the default arrow; 1..11 are the program's tool cursors.
inline constexpr int kDefaultCursor = 0;
inline constexpr int kFillCursor = 1;
// The colour-picker cursor, also shown over the palette's wheel and panels.
inline constexpr int kColorPickerCursor = 2;
inline constexpr int kSprayCursor = 3;
inline constexpr int kRectangleCursor = 4;
inline constexpr int kPencilCursor = 5;
inline constexpr int kLineCursor = 6;
inline constexpr int kEllipseCursor = 7;
inline constexpr int kEraserCursor = 8;
inline constexpr int kGridCursor = 9;   // registered, no tool selects it
inline constexpr int kBrushCursor = 10; // registered, no tool selects it
inline constexpr int kRoundRectCursor = 11;
inline constexpr int kLastCursor = 11;

}  // namespace glintex
