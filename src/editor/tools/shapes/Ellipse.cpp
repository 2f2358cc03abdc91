// The ellipse inside the rectangle between the press and the release.
#include "editor/tools/shapes/ShapeTool.h"

namespace glintex {
namespace {

class Ellipse final : public ShapeTool {
 public:
  bool DrawShape(Canvas& canvas, Point from, Point to) const override {
    canvas.Ellipse(from.x, from.y, to.x, to.y);
    return true;
  }
};

}  // namespace

const CanvasTool& EllipseTool() {
  static const Ellipse tool;
  return tool;
}

}  // namespace glintex
