#pragma once
// The numbers of the editor's tools (CurrentTool).
namespace glintex {

inline constexpr int kToolPencil = 2;
inline constexpr int kToolFill = 3;
inline constexpr int kToolRectangle = 4;
inline constexpr int kToolLine = 5;
inline constexpr int kToolEllipse = 7;
inline constexpr int kToolRoundRect = 8;
inline constexpr int kToolSpray = 9;
inline constexpr int kToolColorPicker = 10;
inline constexpr int kToolEraser = 12;
inline constexpr int kToolPlacePicture = 15;
inline constexpr int kToolPointer = 16;  // the start tool

}  // namespace glintex
