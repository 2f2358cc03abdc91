// StretchToSize: the whole picture resized by nearest-pixel sampling; the
// sampling phase is described in NearestBlit.h.
#include <new>
#include <utility>

#include "picture/Canvas.h"
#include "picture/NearestBlit.h"

namespace glintex {

bool StretchToSize(const Bitmap& source, int width, int height, Bitmap& out) {
  if (source.Empty() || width < 1 || height < 1 || width > Bitmap::kMaxSide ||
      height > Bitmap::kMaxSide) {
    return false;
  }
  try {
    Bitmap result(width, height);
    BlitNearest(result, {0, 0, width, height}, source, {0, 0, source.Width(), source.Height()},
                false);
    if (source.HasFixedTransparentColor()) result.SetTransparentColor(source.TransparentColor());
    result.SetTransparent(source.Transparent());
    out = std::move(result);  // `out` may be `source` itself
  } catch (const std::bad_alloc&) {
    return false;  // callers carry on with the picture unchanged
  }
  return true;
}

}  // namespace glintex
