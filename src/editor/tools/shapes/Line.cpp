// The line: from the press to the release; the pen position ends at the
// line's end.
#include "editor/tools/shapes/ShapeTool.h"

namespace glintex {
namespace {

class Line final : public ShapeTool {
 public:
  bool DrawShape(Canvas& canvas, Point from, Point to) const override {
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    return true;
  }
};

}  // namespace

const CanvasTool& LineTool() {
  static const Line tool;
  return tool;
}

}  // namespace glintex
