/*
 * Tests the JPEG codec and the header-only size reader. Pictures are made with EncodeJpeg, or with
 * libjpeg directly for greyscale, CMYK and progressive files, then decoded and compared within
 * tolerances, since JPEG is lossy. FindMarker and SetFrameSize patch the frame header in place to
 * fake sizes, bit depths and component counts. The tests check that each bad header, truncation or
 * flipped byte ends in a PictureError that names the problem and, where one is given, the file
 * name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <jpeglib.h>

#include "picture/JpegCodec.h"
#include "picture/JpegHeader.h"
#include "picture/PictureError.h"

namespace glintex {
namespace {

// Red and green run from 0 to 254 across and down the picture; blue varies slowly around 128, for
// example 114 to 147 for 40 x 30.
Bitmap Gradient(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, MakeColor(x * 255 / w, y * 255 / h, 128 + (x - y) / 2));
  }
  return b;
}

// Writes a JPEG with libjpeg directly, for colour spaces the program never writes.
std::string WriteRawJpeg(int w, int h, int components, J_COLOR_SPACE space, const std::vector<JSAMPLE>& samples) {
  // Uses the default libjpeg error manager, so an encoding error here exits the process instead of
  // throwing.
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer; it is released with std::free once its bytes are copied
  // into the string.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = components;
  cinfo.in_color_space = space;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Samples are row-major with `components` bytes per pixel, so row n starts n * w * components
    // bytes in.
    JSAMPROW row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * static_cast<std::size_t>(w * components));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

std::size_t FindMarker(const std::string& jpeg, unsigned char marker) {
  // Starts after the two-byte start-of-image marker and returns the first 0xFF that is followed by
  // `marker`.
  for (std::size_t i = 2; i + 1 < jpeg.size(); ++i) {
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == marker) return i;
  }
  return std::string::npos;
}

void SetFrameSize(std::string& jpeg, int w, int h) {
  const std::size_t sof = FindMarker(jpeg, 0xC0);
  ASSERT_NE(sof, std::string::npos);
  // The frame header holds the marker (2 bytes), its length (2) and the precision (1) before the
  // big-endian height at +5 and width at +7.
  jpeg[sof + 5] = static_cast<char>(h >> 8);
  jpeg[sof + 6] = static_cast<char>(h & 0xFF);
  jpeg[sof + 7] = static_cast<char>(w >> 8);
  jpeg[sof + 8] = static_cast<char>(w & 0xFF);
}

TEST(Jpeg, RoundTripStaysClose) {
  const Bitmap original = Gradient(40, 30);
  // Rows are compared byte by byte, three bytes per pixel, so each row has 40 * 3 values.
  const Bitmap back = DecodeJpeg(EncodeJpeg(original));
  ASSERT_EQ(back.Width(), 40);
  ASSERT_EQ(back.Height(), 30);
  long total = 0;
  int worst = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40 * 3; ++x) {
      const int d = std::abs(back.Row(y)[x] - original.Row(y)[x]);
      total += d;
      worst = std::max(worst, d);
    }
  }
  EXPECT_LT(static_cast<double>(total) / (40 * 30 * 3), 3.0);
  EXPECT_LT(worst, 24);
  EXPECT_FALSE(back.Transparent());
}

TEST(Jpeg, EncodesBaselineAtDefaultQuality) {
  const std::string jpeg = EncodeJpeg(Gradient(8, 8));
  EXPECT_NE(FindMarker(jpeg, 0xC0), std::string::npos);  // baseline frame
  // Offset 6 skips the start-of-image marker, the APP0 marker and its two-byte length.
  EXPECT_EQ(jpeg.substr(6, 4), "JFIF");
  // Quality 75 halves the standard luminance table: 16, 11 become 8, 6.
  const std::size_t dqt = FindMarker(jpeg, 0xDB);
  ASSERT_NE(dqt, std::string::npos);
  EXPECT_EQ(jpeg[dqt + 4], 0);  // table 0, 8-bit entries
  // The entries follow in zigzag order, so these are the table's first two.
  EXPECT_EQ(jpeg[dqt + 5], 8);
  EXPECT_EQ(jpeg[dqt + 6], 6);
  EXPECT_THROW(EncodeJpeg(Bitmap()), PictureError);
}

TEST(Jpeg, ReadsGreyscale) {
  std::vector<JSAMPLE> grey(16 * 8);
  // Columns 0 to 7 are dark and 8 to 15 light, so each 8 x 8 block is flat and decodes close to
  // its value.
  for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = static_cast<JSAMPLE>(i % 16 < 8 ? 30 : 220);
  const Bitmap got = DecodeJpeg(WriteRawJpeg(16, 8, 1, JCS_GRAYSCALE, grey));
  // Samples the middle of each half; a grey file must come back with equal red, green and blue.
  for (const auto& [x, want] : {std::pair{3, 30}, std::pair{12, 220}}) {
    const Color c = got.Pixel(x, 4);
    EXPECT_EQ(RedOf(c), GreenOf(c));
    EXPECT_EQ(GreenOf(c), BlueOf(c));
    EXPECT_NEAR(RedOf(c), want, 3);
  }
}

TEST(Jpeg, ConvertsAdobeCmyk) {
  // Adobe CMYK is stored inverted: 255 means no ink.
  struct Ink {
    JSAMPLE c, m, y, k;
    Color rgb;
  };
  const Ink inks[] = {{255, 255, 255, 255, MakeColor(255, 255, 255)},
                      {0, 255, 255, 255, MakeColor(0, 255, 255)},
                      {255, 255, 0, 255, MakeColor(255, 255, 0)},
                      {255, 255, 255, 0, MakeColor(0, 0, 0)},
                      {255, 127, 255, 255, MakeColor(255, 127, 255)}};
  // Five bands of 16 columns, one per ink, each two blocks wide.
  const int w = 16 * 5;
  std::vector<JSAMPLE> cmyk;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < w; ++x) {
      const Ink& ink = inks[x / 16];
      cmyk.insert(cmyk.end(), {ink.c, ink.m, ink.y, ink.k});
    }
  }
  const Bitmap got = DecodeJpeg(WriteRawJpeg(w, 16, 4, JCS_CMYK, cmyk));
  for (int i = 0; i < 5; ++i) {
    // Each band is sampled at its centre column, away from its neighbours; for example the second
    // band, full cyan ink (0), must come back with red near 0.
    const Color c = got.Pixel(i * 16 + 8, 8);
    SCOPED_TRACE(i);
    EXPECT_NEAR(RedOf(c), RedOf(inks[i].rgb), 4);
    EXPECT_NEAR(GreenOf(c), GreenOf(inks[i].rgb), 4);
    EXPECT_NEAR(BlueOf(c), BlueOf(inks[i].rgb), 4);
  }
}

TEST(Jpeg, EveryTruncationIsAnError) {
  const std::string jpeg = EncodeJpeg(Gradient(24, 16));
  // Every strict prefix must throw, down to the empty string.
  for (std::size_t n = 0; n < jpeg.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_THROW(DecodeJpeg(std::string_view(jpeg).substr(0, n)), PictureError);
  }
}

TEST(Jpeg, CorruptedBytesNeverCrash) {
  const std::string jpeg = EncodeJpeg(Gradient(24, 16));
  for (std::size_t i = 0; i < jpeg.size(); ++i) {
    // Each byte is flipped in three ways (the low bit, the high bit and all bits), giving three
    // decodes per byte; a decode that succeeds must still give a non-empty picture.
    for (int flip : {0x01, 0x80, 0xFF}) {
      std::string bad = jpeg;
      bad[i] = static_cast<char>(bad[i] ^ flip);
      try {
        const Bitmap got = DecodeJpeg(bad);
        EXPECT_FALSE(got.Empty());
      } catch (const PictureError&) {
      }
    }
  }
}

TEST(Jpeg, SizesAreCheckedBeforeAllocation) {
  struct Case {
    int w, h;
    const char* message;
  };
  // 9000 x 9000 is 81,000,000 pixels and is refused as too large. 8192 x 8192 is 67,108,864 pixels
  // and passes that check, only to be refused because a 16 x 16 file holds far too little data for
  // it.
  for (const Case& c : {Case{20000, 10, "too large"}, Case{10, 16385, "too large"},
                        Case{9000, 9000, "too large"}, Case{16000, 16000, "too large"},
                        Case{8192, 8192, "too short"}}) {
    std::string jpeg = EncodeJpeg(Gradient(16, 16));
    SetFrameSize(jpeg, c.w, c.h);
    try {
      DecodeJpeg(jpeg, "big.jpg");
      ADD_FAILURE() << c.w << " x " << c.h << ": no error";
    } catch (const PictureError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // The message must name the file passed as the second argument.
      EXPECT_NE(std::string(e.what()).find("big.jpg"), std::string::npos) << e.what();
    }
  }
  std::string empty = EncodeJpeg(Gradient(16, 16));
  // A zero width must be refused as well.
  SetFrameSize(empty, 0, 16);
  EXPECT_THROW(DecodeJpeg(empty), PictureError);
  // A start-of-image marker followed by a cut-off marker, then a file with a BMP signature.
  EXPECT_THROW(DecodeJpeg("\xFF\xD8\xFF"), PictureError);
  EXPECT_THROW(DecodeJpeg("BM not a jpeg"), PictureError);
}

std::string WriteProgressiveJpeg(const Bitmap& picture) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(picture.Width());
  cinfo.image_height = static_cast<JDIMENSION>(picture.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // Called after jpeg_set_defaults, which would otherwise reset the scan script to sequential.
  jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Bitmap rows go in as they are, as three RGB bytes per pixel.
    JSAMPROW row = const_cast<JSAMPROW>(picture.Row(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

// A progressive picture is decoded through a buffer of all its coefficients
// (about as large as its pixels again): one that passes the size check but
// would need more than the memory budget is refused from its header.
TEST(Jpeg, ProgressivePicturesAreRefusedWhenTheirBuffersExceedTheBudget) {
  const Bitmap original = Gradient(40, 24);
  const std::string progressive = WriteProgressiveJpeg(original);
  const Bitmap decoded = DecodeJpeg(progressive);
  ASSERT_EQ(decoded.Width(), 40);
  ASSERT_EQ(decoded.Height(), 24);
  int worst = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 40 * 3; ++x) worst = std::max(worst, std::abs(decoded.Row(y)[x] - original.Row(y)[x]));
  }
  // Progressive decoding must reach the same accuracy as the baseline round trip.
  EXPECT_LE(worst, 24);

  const std::size_t sof = FindMarker(progressive, 0xC2);
  ASSERT_NE(sof, std::string::npos);
  std::string huge = progressive;
  // 8000 x 8000: 64 million pixels, within the size check.
  huge[sof + 5] = huge[sof + 7] = static_cast<char>(8000 >> 8);
  huge[sof + 6] = huge[sof + 8] = static_cast<char>(8000 & 0xFF);
  try {
    // This size passes the pixel check, so only the estimate of the coefficient buffer can refuse
    // it.
    DecodeJpeg(huge, "huge.jpg");
    ADD_FAILURE() << "no error";
  } catch (const PictureError& e) {
    EXPECT_NE(std::string(e.what()).find("too large to decode"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("huge.jpg"), std::string::npos) << e.what();
  }
}

// The first scan of a progressive picture spends a bit on every block, so a
// file of a few hundred bytes cannot hold a 4000 x 4000 picture; it is refused
// before the picture's 48 MB are allocated.
TEST(Jpeg, ProgressivePicturesTooShortForTheirSizeAreRefused) {
  std::string jpeg = WriteProgressiveJpeg(Gradient(16, 16));
  const std::size_t sof = FindMarker(jpeg, 0xC2);
  ASSERT_NE(sof, std::string::npos);
  // 4000 is 15 * 256 + 160; 4000 x 4000 at three bytes a pixel is the 48 MB named above.
  jpeg[sof + 5] = jpeg[sof + 7] = static_cast<char>(4000 >> 8);
  jpeg[sof + 6] = jpeg[sof + 8] = static_cast<char>(4000 & 0xFF);
  try {
    DecodeJpeg(jpeg, "short.jpg");
    ADD_FAILURE() << "no error";
  } catch (const PictureError& e) {
    EXPECT_NE(std::string(e.what()).find("too short"), std::string::npos) << e.what();
  }
}

PictureSize HeaderSize(const std::string& bytes) {
  std::istringstream in(bytes);
  // Reads the size from a stream over the bytes, with "t.jpg" as the name used in messages.
  return ReadJpegSize(in, "t.jpg");
}

TEST(JpegHeader, FindsTheFrameAfterOtherSegments) {
  std::string jpeg = EncodeJpeg(Gradient(33, 17));
  EXPECT_EQ(HeaderSize(jpeg), (PictureSize{33, 17}));
  // A large application segment and fill bytes before the frame header.
  std::string app = "\xFF\xFF\xFF\xE1";
  app += static_cast<char>(0xFF);
  app += static_cast<char>(0xF0);
  // The stated length 0xFFF0 counts its own two bytes, so the payload is two bytes shorter; the
  // segment goes right after the start-of-image marker.
  app += std::string(0xFFF0 - 2, 'x');
  EXPECT_EQ(HeaderSize(jpeg.substr(0, 2) + app + jpeg.substr(2)), (PictureSize{33, 17}));
}

TEST(JpegHeader, AgreesWithTheDecoderOnShortMarkerLengths) {
  const std::string jpeg = EncodeJpeg(Gradient(9, 6));
  // libjpeg skips nothing after an application marker stating length 0 or 1.
  for (const char* app : {"\xFF\xE3\x00\x00", "\xFF\xE3\x00\x01"}) {
    // The four bytes go right after the start-of-image marker; both readers must still find the 9
    // x 6 frame.
    const std::string odd = jpeg.substr(0, 2) + std::string(app, 4) + jpeg.substr(2);
    EXPECT_EQ(DecodeJpeg(odd).Width(), 9);
    EXPECT_EQ(HeaderSize(odd), (PictureSize{9, 6}));
  }
}

TEST(JpegHeader, RefusesWhatTheDecoderCannotRead) {
  const std::string jpeg = EncodeJpeg(Gradient(8, 8));
  const std::size_t sof = FindMarker(jpeg, 0xC0);
  struct Case {
    std::size_t at;
    char value;
    const char* message;
  };
  // Each case changes one byte: the marker to lossless 0xC3, the precision to 12, the component
  // count to 2, or the high height byte to 0x50, which makes this 8-row picture 0x50 * 256 + 8 =
  // 20488 rows.
  for (const Case& c : {Case{sof + 1, '\xC3', "lossless"}, Case{sof + 4, 12, "12-bit"},
                        Case{sof + 9, 2, "2 colour components"}, Case{sof + 5, 0x50, "too large"}}) {
    std::string bad = jpeg;
    bad[c.at] = c.value;
    try {
      HeaderSize(bad);
      ADD_FAILURE() << c.message << ": no error";
    } catch (const PictureError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Cut off in the middle of the height field.
  EXPECT_THROW(HeaderSize(jpeg.substr(0, sof + 6)), PictureError);
  // A start-of-scan segment comes before any frame header.
  EXPECT_THROW(HeaderSize(jpeg.substr(0, 2) + "\xFF\xDA\x00\x02"), PictureError);  // data before frame
  EXPECT_THROW(HeaderSize("\x89PNG"), PictureError);
}

}  // namespace
}  // namespace glintex
