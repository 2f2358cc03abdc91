#pragma once
// Encodes many pictures one after another, as a bar's export does: one
// libdeflate compressor serves every picture, so no fresh memory is faulted
// in per picture. Output as EncodePng: 8-bit truecolour with a tRNS chunk
// for a picture marked transparent. One encoder per thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/Bitmap.h"

namespace glintex {

class PngEncoder {
 public:
  PngEncoder();
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // Replaces `out` with the PNG file of `picture`. Throws PictureError for an
  // empty picture or a failure of the compressor.
  void Encode(const Bitmap& picture, std::string& out);

 private:
  struct Deflater;
  std::unique_ptr<Deflater> deflater_;
  std::vector<std::uint8_t> filtered_;  // filter byte + filtered row, all rows
};

}  // namespace glintex
