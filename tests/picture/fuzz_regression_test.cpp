// Inputs that once broke a decoder under fuzzing (tests/fixtures/fuzz/<format>/).
// Each must give a picture or a PictureError, never a crash or another error.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/AtomicFile.h"
#include "picture/BmpCodec.h"
#include "picture/JpegCodec.h"
#include "picture/PictureError.h"
#include "picture/PngCodec.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;

TEST(FuzzRegression, KeptInputsDecodeOrFailCleanly) {
  const struct {
    const char* folder;
    Bitmap (*decode)(std::string_view, std::string_view);
  } formats[] = {{"png", DecodePng}, {"bmp", DecodeBmp}, {"jpeg", DecodeJpeg}};
  int seen = 0;
  for (const auto& f : formats) {
    const fs::path dir = fs::path(GLINTEX_FIXTURES) / "fuzz" / f.folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      SCOPED_TRACE(entry.path().string());
      ++seen;
      const std::string bytes = ReadWholeFile(entry.path());
      try {
        const Bitmap picture = f.decode(bytes, entry.path().string());
        EXPECT_FALSE(picture.Empty());
      } catch (const PictureError&) {
      }
    }
  }
  EXPECT_GT(seen, 0) << "no inputs found under " << GLINTEX_FIXTURES << "/fuzz";
}

}  // namespace
}  // namespace glintex
