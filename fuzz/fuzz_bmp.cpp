// Feeds arbitrary bytes to the BMP decoder. A decoded picture must match the
// size its header states and survive a round trip through the encoder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "picture/BmpCodec.h"
#include "picture/BmpHeader.h"
#include "picture/PictureError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glintex;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Bitmap picture;
  try {
    picture = DecodeBmp(bytes);
  } catch (const PictureError&) {
    return 0;
  }
  const BmpHeader header = ParseBmpHeader(bytes.substr(0, kBmpHeaderBytes), {});
  if (header.size.width != picture.Width() || header.size.height != picture.Height()) __builtin_trap();
  if (picture.Width() * picture.Height() <= 65536 && !(DecodeBmp(EncodeBmp(picture)) == picture)) {
    __builtin_trap();
  }
  return 0;
}
