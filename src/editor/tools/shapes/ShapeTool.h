#pragma once
// The drag shapes (line, rectangle, ellipse, rounded rectangle): the press
// starts a dashed rubber band, each move of the press draws it anew, and
// the release draws the finished shape (the editor's shape drag, in
// PictureEditor.h). A shape tool only says which shape it draws.
#include "editor/tools/CanvasTool.h"

namespace glintex {

class ShapeTool : public CanvasTool {
 public:
  void Press(const ToolEvent& event) const override;
  void Move(const ToolEvent& event) const override;
};

}  // namespace glintex
