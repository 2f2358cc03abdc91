// Feeds arbitrary bytes to the JPEG decoder. A decoded picture must match the
// size that the marker walk finds, which reads the header alone.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "picture/JpegCodec.h"
#include "picture/JpegHeader.h"
#include "picture/PictureError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glintex;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Bitmap picture;
  try {
    picture = DecodeJpeg(bytes);
  } catch (const PictureError&) {
    return 0;
  }
  std::istringstream in{std::string(bytes)};
  PictureSize header;
  try {
    header = ReadJpegSize(in, {});
  } catch (const PictureError&) {
    __builtin_trap();
  }
  if (header.width != picture.Width() || header.height != picture.Height()) __builtin_trap();
  return 0;
}
