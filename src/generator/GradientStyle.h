#pragma once
// The thirteen gradient styles the button generator offers, and the entries of
// its "Style" list that select them. The list order is the order the user sees
// and the order of indices on the command line; it is not the enum's order
// ("Arrow Down" comes before "Arrow Up" in the list).
#include <array>
#include <optional>
#include <string_view>

namespace glintex {

enum class GradientStyle {
  LinearVertical,
  LinearHorizontal,
  Diamond,
  Butterfly,
  RadialRectangle,
  DiagonalForward,
  DiagonalBackward,
  ReflectedHorizontal,
  ReflectedVertical,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
};

struct GradientStyleEntry {
  std::string_view text;  // the list entry as shown
  GradientStyle style;
};

inline constexpr std::array<GradientStyleEntry, 13> kGradientStyleList{{
    {"Linear Vertical", GradientStyle::LinearVertical},
    {"Linear Horizontal", GradientStyle::LinearHorizontal},
    {"Diamond", GradientStyle::Diamond},
    {"Butterfly", GradientStyle::Butterfly},
    {"Radial Rect", GradientStyle::RadialRectangle},
    {"Diagonal Forward", GradientStyle::DiagonalForward},
    {"Diagonal Backward", GradientStyle::DiagonalBackward},
    {"Reflected Horizontal", GradientStyle::ReflectedHorizontal},
    {"Reflected Vertical", GradientStyle::ReflectedVertical},
    {"Arrow Left", GradientStyle::ArrowLeft},
    {"Arrow Right", GradientStyle::ArrowRight},
    {"Arrow Down", GradientStyle::ArrowDown},
    {"Arrow Up", GradientStyle::ArrowUp},
}};

// The style of list entry `index`; nothing for an index outside the list.
std::optional<GradientStyle> GradientStyleAt(int index);

// Position of `style` in the list.
int GradientStyleIndex(GradientStyle style);

// The list text of `style`.
std::string_view GradientStyleText(GradientStyle style);

// Finds a style by its list text (ASCII case-insensitive, otherwise exact) or
// by its list index written in decimal digits. Nothing when neither matches.
std::optional<GradientStyle> FindGradientStyle(std::string_view textOrIndex);

}  // namespace glintex
