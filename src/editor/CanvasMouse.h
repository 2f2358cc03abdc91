#pragma once
// A mouse event on the canvas image as its handlers receive it: the button,
// the shift state (keys and buttons held) and the point in canvas pixels.
namespace glintex {

enum class MouseButton { Left, Right, Middle };

// Bits of a shift state.
enum ShiftFlag : unsigned {
  kShiftKey = 1u << 0,
  kAltKey = 1u << 1,
  kCtrlKey = 1u << 2,
  kLeftHeld = 1u << 3,
  kRightHeld = 1u << 4,
  kMiddleHeld = 1u << 5,
};

struct CanvasMouse {
  MouseButton button = MouseButton::Left;
  unsigned shift = 0;  // ShiftFlag bits
  int x = 0;
  int y = 0;
};

}  // namespace glintex
