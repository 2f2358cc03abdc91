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
  gsLinearV,
  gsLinearH,
  gsDiamond,
  gsButterfly,
  gsRadialRect,
  gsDiagonalLF,
  gsDiagonalLB,
  gsReflectedH,
  gsReflectedV,
  gsArrowL,
  gsArrowR,
  gsArrowU,
  gsArrowD,
};

struct GradientStyleEntry {
  std::string_view text;  // the list entry as shown
  GradientStyle style;
};

inline constexpr std::array<GradientStyleEntry, 13> kGradientStyleList{{
    {"Linear Vertical", GradientStyle::gsLinearV},
    {"Linear Horizontal", GradientStyle::gsLinearH},
    {"Diamond", GradientStyle::gsDiamond},
    {"Butterfly", GradientStyle::gsButterfly},
    {"Radial Rect", GradientStyle::gsRadialRect},
    {"Diagonal Forward", GradientStyle::gsDiagonalLF},
    {"Diagonal Backward", GradientStyle::gsDiagonalLB},
    {"Reflected Horizontal", GradientStyle::gsReflectedH},
    {"Reflected Vertical", GradientStyle::gsReflectedV},
    {"Arrow Left", GradientStyle::gsArrowL},
    {"Arrow Right", GradientStyle::gsArrowR},
    {"Arrow Down", GradientStyle::gsArrowD},
    {"Arrow Up", GradientStyle::gsArrowU},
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
