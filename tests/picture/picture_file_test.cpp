/*
 * Tests reading and writing picture files. Reading picks the codec from the file's bytes, writing
 * picks it from the extension of the name, and ReadPictureSize answers from the header alone. The
 * fixture gives each test its own temporary folder, filled through Put and listed through Files,
 * so tests can check that failed writes leave no files behind. ErrorOf turns a PictureError into
 * its message so that tests can match the text.
 */
#include "picture/PictureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

#include "base/AtomicFile.h"
#include "picture/BmpCodec.h"
#include "picture/JpegCodec.h"
#include "picture/PictureError.h"
#include "picture/PngCodec.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;

class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random number in the name keeps tests from sharing a folder; TearDown removes the folder
    // and everything in it.
    dir_ = fs::temp_directory_path() / ("glintex-picture-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Put(const std::string& name, std::string_view bytes) {
    const fs::path p = dir_ / name;
    // The stream is a temporary, so the file is closed and complete before the path is returned.
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

Bitmap Sample() {
  Bitmap b(7, 5);
  for (int y = 0; y < 5; ++y) {
    // Red reaches 216 and green 200; for example pixel (0, 1) is (0, 50, 200).
    for (int x = 0; x < 7; ++x) b.SetPixel(x, y, MakeColor(x * 36, y * 50, 200));
  }
  return b;
}

std::string ErrorOf(const std::function<void()>& f) {
  try {
    // Only a PictureError is caught; any other exception reaches the test.
    f();
  } catch (const PictureError& e) {
    return e.what();
  }
  return "no error";
}

TEST_F(PictureFileTest, ReadsByContentNotByName) {
  const Bitmap b = Sample();
  EXPECT_EQ(ReadPicture(Put("png-inside.bmp", EncodePng(b))), b);
  EXPECT_EQ(ReadPicture(Put("bmp-inside.jpg", EncodeBmp(b))), b);
  // JPEG is lossy, so only the width is compared.
  EXPECT_EQ(ReadPicture(Put("jpeg-inside.png", EncodeJpeg(b))).Width(), 7);
  EXPECT_EQ(DecodePicture(EncodeBmp(b)), b);

  // A GIF signature and an empty file must both give this exact message, with the path in quotes.
  for (const std::string_view junk : {std::string_view("GIF89a......"), std::string_view()}) {
    const fs::path p = Put("junk.png", junk);
    EXPECT_EQ(ErrorOf([&] { ReadPicture(p); }), "\"" + p.string() + "\": not a PNG, BMP or JPEG picture");
    EXPECT_THROW(ReadPictureSize(p), PictureError);
  }
  // Reading a missing file fails with a runtime_error, and the message from the size reader names
  // the file.
  EXPECT_THROW(ReadPicture(dir_ / "missing.png"), std::runtime_error);
  EXPECT_NE(ErrorOf([&] { ReadPictureSize(dir_ / "missing.png"); }).find("missing.png"), std::string::npos);
}

TEST(PictureFormatFromExtensionTest, TheNameEndingDecidesInAnyLetterCase) {
  const std::optional<PictureFormat> none;
  const struct {
    const char* name;
    std::optional<PictureFormat> format;
  } cases[] = {
      {"a.bmp", PictureFormat::Bmp},  {"A.BMP", PictureFormat::Bmp},  {"b.png", PictureFormat::Png},
      {"B.PnG", PictureFormat::Png},  {"c.jpg", PictureFormat::Jpeg}, {"c.JPEG", PictureFormat::Jpeg},
      {"d.gif", none},                {"png", none},                  {"e.png.txt", none},
      {".png", PictureFormat::Png},   {"dir.png/file", none},         {"x.pngx", none},
      {"/site/pics/logo.Png", PictureFormat::Png},
  };
  // Only the ending of the last path component counts: ".png" on its own matches, while "png",
  // "e.png.txt" and "dir.png/file" do not.
  for (const auto& c : cases) EXPECT_EQ(PictureFormatFromExtension(c.name), c.format) << c.name;
}

TEST_F(PictureFileTest, WritesByExtensionInAnyCase) {
  Bitmap b = Sample();
  // This is the colour of pixel (0, 1), so the transparent colour is one the picture uses.
  b.SetTransparentColor(MakeColor(0, 50, 200));
  const struct {
    const char* name;
    PictureFormat format;
  } cases[] = {{"a.png", PictureFormat::Png}, {"b.PNG", PictureFormat::Png}, {"c.Bmp", PictureFormat::Bmp},
               {"d.jpg", PictureFormat::Jpeg}, {"e.JPEG", PictureFormat::Jpeg}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path p = dir_ / c.name;
    WritePicture(p, b);
    const std::string bytes = ReadWholeFile(p);
    EXPECT_EQ(SniffPictureFormat(bytes), c.format);
    const Bitmap back = ReadPicture(p);
    EXPECT_EQ(ReadPictureSize(p), (PictureSize{7, 5}));
    // JPEG is lossy, so it is checked for format and size only.
    if (c.format == PictureFormat::Jpeg) continue;
    EXPECT_EQ(back, b);
    // Only PNG keeps the transparent colour.
    EXPECT_EQ(back.Transparent(), c.format == PictureFormat::Png);
    if (back.Transparent()) {
      EXPECT_EQ(back.TransparentColor(), MakeColor(0, 50, 200));
    }
  }
}

TEST_F(PictureFileTest, FailedWritesLeaveNothingBehind) {
  for (const char* name : {"x.gif", "noextension", "y.png.txt"}) {
    // Each bad name must give a message that mentions the extension, and no file may be created.
    EXPECT_NE(ErrorOf([&] { WritePicture(dir_ / name, Sample()); }).find("extension"), std::string::npos);
  }
  EXPECT_TRUE(Files().empty());

  const fs::path good = dir_ / "good.png";
  WritePicture(good, Sample());
  // A failed write over an existing file must keep its old content and leave no other file.
  EXPECT_THROW(WritePicture(good, Bitmap()), PictureError);
  EXPECT_EQ(ReadPicture(good), Sample());
  EXPECT_EQ(Files(), std::vector<std::string>{"good.png"});
}

TEST_F(PictureFileTest, SizeComesFromTheHeaderAlone) {
  const Bitmap b = Sample();
  for (const auto& bytes : {EncodePng(b), EncodeBmp(b), EncodeJpeg(b)}) {
    SCOPED_TRACE(bytes.substr(0, 2));
    // Keep the header, damage everything after it.
    const std::size_t keep = bytes[0] == 'B' ? 54 : bytes.size() / 2;
    const fs::path p = Put("cut", bytes.substr(0, keep));
    EXPECT_EQ(ReadPictureSize(p), (PictureSize{7, 5}));
    EXPECT_THROW(ReadPicture(p), PictureError);
  }
  // A header stating a size no reader accepts is refused here too.
  std::string wide = EncodeBmp(b);
  // Byte 19 is the high byte of the little-endian width at offset 18, turning width 7 into 0x5007
  // = 20487.
  wide[19] = 0x50;  // width 0x5007
  EXPECT_NE(ErrorOf([&] { ReadPictureSize(Put("wide.bmp", wide)); }).find("too large"), std::string::npos);
}

// A file too large to hold a picture the readers accept is refused before it
// is read: the file here is sparse, so the test costs no disk space.
TEST_F(PictureFileTest, RefusesFilesLargerThanAnyAcceptedPicture) {
  const fs::path p = Put("big.png", EncodePng(Sample()));
  // 64 << 20 is 64 MiB, so the file is one byte over 64 MiB.
  fs::resize_file(p, (std::uintmax_t{64} << 20) + 1);
  const std::string error = ErrorOf([&] { ReadPicture(p); });
  EXPECT_NE(error.find("picture file is too large"), std::string::npos) << error;
  EXPECT_NE(error.find("big.png"), std::string::npos) << error;
  fs::resize_file(p, 0);
  // An empty file still fails, but with a different error.
  EXPECT_EQ(ErrorOf([&] { ReadPicture(p); }).find("too large"), std::string::npos);
}

}  // namespace
}  // namespace glintex
