// The rounded rectangle between the press and the release, its corners
// quarters of an ellipse half the shape's width and height.
#include <cstdlib>

#include "editor/tools/shapes/ShapeTool.h"

namespace glintex {
namespace {

class RoundRect final : public ShapeTool {
 public:
  bool DrawShape(Canvas& canvas, Point from, Point to) const override {
    canvas.RoundRect(from.x, from.y, to.x, to.y, std::abs((from.x - to.x) / 2),
                     std::abs((from.y - to.y) / 2));
    return true;
  }
};

}  // namespace

const CanvasTool& RoundRectTool() {
  static const RoundRect tool;
  return tool;
}

}  // namespace glintex
