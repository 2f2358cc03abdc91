// Feeds arbitrary bytes to the PNG decoder. A decoded picture must match the
// size its header states (the template scanner relies on that) and survive a
// round trip through the encoder with its transparent colour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "picture/PictureError.h"
#include "picture/PngChunks.h"
#include "picture/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glintex;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Bitmap picture;
  try {
    picture = DecodePng(bytes);
  } catch (const PictureError&) {
    return 0;
  }
  const PngHeader header = ParsePngHeader(bytes, {});
  if (header.size.width != picture.Width() || header.size.height != picture.Height()) __builtin_trap();
  if (picture.Width() * picture.Height() <= 65536) {
    const Bitmap again = DecodePng(EncodePng(picture));
    if (!(again == picture) || again.Transparent() != picture.Transparent()) __builtin_trap();
    if (picture.Transparent() && again.TransparentColor() != picture.TransparentColor()) __builtin_trap();
  }
  return 0;
}
