/*
 * Finds a JPEG stream's size by walking its marker segments up to the first frame header. Next and
 * Next16 turn end of stream into a PictureError, so every read in ReadJpegSize either yields a
 * byte or throws. Segments that are not frame headers are skipped by their stated length. The
 * frame header's precision, component count and marker kind are checked against what the decoder
 * handles before CheckedPictureSize checks the sides.
 */
#include "picture/JpegHeader.h"

#include <string>

namespace glintex {
namespace {

// Returns a byte as 0..255. End of stream throws instead of returning eof, so callers never see a
// negative value.
int Next(std::istream& in, std::string_view source) {
  const auto c = in.get();
  if (c == std::istream::traits_type::eof()) throw PictureError(source, "JPEG header is truncated");
  return c;
}

// Reads a big-endian value, 0..65535. The high byte is read into its own variable first because
// the two operands of | are unsequenced.
int Next16(std::istream& in, std::string_view source) {
  const int hi = Next(in, source);
  return (hi << 8) | Next(in, source);
}

// True for 0xC0..0xCF except three codes in that range, so only frame-header markers end the walk.
bool IsFrameHeader(int marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

bool HasJpegSignature(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

PictureSize ReadJpegSize(std::istream& in, std::string_view source) {
  if (Next(in, source) != 0xFF || Next(in, source) != 0xD8) throw PictureError(source, "not a JPEG picture");
  for (;;) {
    // Like libjpeg, tolerate stray bytes before a marker; fill bytes are 0xFF.
    int c = Next(in, source);
    while (c != 0xFF) c = Next(in, source);
    while (c == 0xFF) c = Next(in, source);
    const int marker = c;
    if (marker == 0x00) continue;  // a stuffed zero, not a marker
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;  // no length
    if (marker == 0xD8) throw PictureError(source, "JPEG data is damaged (second start marker)");
    if (marker == 0xD9 || marker == 0xDA) {
      throw PictureError(source, "JPEG has no frame header before its image data");
    }
    const int length = Next16(in, source);
    if (!IsFrameHeader(marker)) {
      // libjpeg skips nothing for a stated length below 2; so do we.
      const int skip = length > 2 ? length - 2 : 0;
      in.ignore(skip);
      if (in.gcount() != skip) throw PictureError(source, "JPEG header is truncated");
      continue;
    }
    // A length of 8 covers the length field itself plus precision, height, width and component
    // count, which are read next.
    if (length < 8) throw PictureError(source, "JPEG frame header is damaged");
    const int precision = Next(in, source);
    const int height = Next16(in, source);
    const int width = Next16(in, source);
    const int components = Next(in, source);
    if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2 && marker != 0xC9 && marker != 0xCA) {
      throw PictureError(source, "lossless and hierarchical JPEG pictures are not supported");
    }
    if (precision != 8) {
      throw PictureError(source, std::to_string(precision) + "-bit JPEG pictures are not supported");
    }
    if (components != 1 && components != 3 && components != 4) {
      throw PictureError(source, "JPEG with " + std::to_string(components) + " colour components is not supported");
    }
    if (height == 0) throw PictureError(source, "JPEG pictures without a stated height are not supported");
    return CheckedPictureSize(width, height, source, "JPEG");
  }
}

}  // namespace glintex
