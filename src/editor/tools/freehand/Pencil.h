#pragma once
// The pencil: from the press on, each point is joined to the last by a line
// with the working pen, which leaves out its end point (where the next line
// starts). A press alone draws a line of no length, that is nothing.
#include "editor/tools/CanvasTool.h"

namespace glintex {

class Pencil : public CanvasTool {
 public:
  void Press(const ToolEvent& event) const override;
  void Move(const ToolEvent& event) const override;
};

}  // namespace glintex
