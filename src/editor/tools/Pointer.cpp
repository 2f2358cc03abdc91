// The pointer draws nothing. Its press marks the button changed as every
// press does, and the editor goes on following the mouse after its release.
#include "editor/tools/CanvasTool.h"

namespace glintex {
namespace {

class Pointer final : public CanvasTool {
 public:
  bool FollowsAfterRelease() const override { return true; }
};

}  // namespace

const CanvasTool& PointerTool() {
  static const Pointer tool;
  return tool;
}

}  // namespace glintex
