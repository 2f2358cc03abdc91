// The rectangle between the press and the release.
#include "editor/tools/shapes/ShapeTool.h"

namespace glintex {
namespace {

class Rectangle final : public ShapeTool {
 public:
  bool DrawShape(Canvas& canvas, Point from, Point to) const override {
    canvas.Rectangle(from.x, from.y, to.x, to.y);
    return true;
  }
};

}  // namespace

const CanvasTool& RectangleTool() {
  static const Rectangle tool;
  return tool;
}

}  // namespace glintex
