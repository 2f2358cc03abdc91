#pragma once
// Where a caption sits on its button, as the "Align" box offers it. A
// project stores it as the box's row: 0 Center, 1 Left, 2 Right.
#include <optional>

namespace glintex {

enum class CaptionAlign { Center = 0, Left = 1, Right = 2 };

// The row of the "Align" box (and the number a project stores).
constexpr int AlignIndex(CaptionAlign align) { return static_cast<int>(align); }

// The alignment of row `index`; nothing for a row the box does not have.
constexpr std::optional<CaptionAlign> CaptionAlignFromIndex(int index) {
  if (index < AlignIndex(CaptionAlign::Center) || index > AlignIndex(CaptionAlign::Right)) {
    return std::nullopt;
  }
  return static_cast<CaptionAlign>(index);
}

}  // namespace glintex
