// glintex-cli info and convert, run as a user runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/CliRunner.h"
#include "picture/PictureFile.h"
#include "picture/PngCodec.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;

class CliPictureTest : public testing::CliTest {};

// A 7 by 5 picture: red x*36 reaches at most 216, green y*50 at most 200, and blue is fixed at
// 127. Pixel (0,1) is (0,0x32,0x7F), which is the key the tests use.
Bitmap Sample() {
  Bitmap b(7, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) b.SetPixel(x, y, MakeColor(x * 36, y * 50, 127));
  }
  return b;
}

TEST_F(CliPictureTest, InfoPrintsSizeAndTransparentColour) {
  WritePicture(P("plain.png"), Sample());
  Bitmap keyed = Sample();
  keyed.SetTransparentColor(MakeColor(0, 0x32, 0x7F));
  WritePicture(P("keyed.png"), keyed);
  WritePicture(P("keyed.bmp"), keyed);

  const CliRun plain = Cli({"info", P("plain.png")});
  EXPECT_EQ(plain.exit, 0);
  EXPECT_EQ(plain.out, "7 5\n");
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(Cli({"info", P("keyed.png")}).out, "7 5\ntransparent #00327F\n");
  // BMP has nowhere to store the key, so info on the BMP copy prints only the size.
  EXPECT_EQ(Cli({"info", P("keyed.bmp")}).out, "7 5\n");  // BMP has no transparent colour
}

TEST_F(CliPictureTest, InfoErrors) {
  std::ofstream(P("junk.png")) << "not a picture";
  const CliRun junk = Cli({"info", P("junk.png")});
  EXPECT_EQ(junk.exit, 1);
  EXPECT_EQ(junk.out, "");
  // The message quotes the path and then names the three formats the reader knows.
  EXPECT_NE(junk.err.find("junk.png\": not a PNG, BMP or JPEG picture"), std::string::npos) << junk.err;

  const CliRun missing = Cli({"info", P("missing.png")});
  EXPECT_EQ(missing.exit, 1);
  EXPECT_NE(missing.err.find("missing.png"), std::string::npos) << missing.err;

  // A missing argument is a usage error: exit 2 with the synopsis.
  const CliRun usage = Cli({"info"});
  EXPECT_EQ(usage.exit, 2);
  EXPECT_NE(usage.err.find("glintex-cli info PICTURE"), std::string::npos) << usage.err;
}

TEST_F(CliPictureTest, ConvertWritesByExtension) {
  WritePicture(P("in.png"), Sample());
  // The extension is recognised in upper case too.
  const CliRun toBmp = Cli({"convert", P("in.png"), P("out.BMP")});
  EXPECT_EQ(toBmp.exit, 0) << toBmp.err;
  EXPECT_EQ(toBmp.out + toBmp.err, "");
  EXPECT_EQ(SniffPictureFormat(Slurp(P("out.BMP"))), PictureFormat::Bmp);
  EXPECT_EQ(ReadPicture(P("out.BMP")), Sample());

  EXPECT_EQ(Cli({"convert", P("out.BMP"), P("out.jpeg")}).exit, 0);
  EXPECT_EQ(SniffPictureFormat(Slurp(P("out.jpeg"))), PictureFormat::Jpeg);
  // JPEG is lossy, so only the size is checked, not the pixels.
  EXPECT_EQ(Cli({"info", P("out.jpeg")}).out, "7 5\n");
}

TEST_F(CliPictureTest, ConvertMarksTheTransparentColour) {
  WritePicture(P("in.bmp"), Sample());
  // The option may come anywhere; hex digits in either case.
  EXPECT_EQ(Cli({"convert", "--transparent", "#0a0B0c", P("in.bmp"), P("keyed.png")}).exit, 0);
  EXPECT_EQ(Cli({"info", P("keyed.png")}).out, "7 5\ntransparent #0A0B0C\n");
  // A PNG's own transparent colour survives a conversion to PNG.
  EXPECT_EQ(Cli({"convert", P("keyed.png"), P("copy.png")}).exit, 0);
  EXPECT_EQ(Cli({"info", P("copy.png")}).out, "7 5\ntransparent #0A0B0C\n");
}

TEST_F(CliPictureTest, ConvertErrorsWriteNothing) {
  WritePicture(P("in.png"), Sample());
  // Every bad argument exits with 2 and a missing input with 1. None of them may write an output
  // file.
  const struct {
    std::vector<std::string> args;
    int exit;
    const char* message;
  } cases[] = {
      {{P("in.png"), P("out.gif")}, 2, "must end in .png, .bmp, .jpg or .jpeg"},
      {{P("in.png"), P("out.png"), "--transparent", "#12345"}, 2, "is not a colour"},
      {{P("in.png"), P("out.png"), "--transparent", "red"}, 2, "is not a colour"},
      {{P("in.png"), P("out.png"), "--transparent"}, 2, "needs a colour"},
      {{P("in.png"), P("out.png"), "--colour", "#000000"}, 2, "unknown option"},
      {{P("in.png")}, 2, "expected an input and an output"},
      {{P("missing.png"), P("out.png")}, 1, "missing.png"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"convert"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun r = Cli(args);
    SCOPED_TRACE(r.err);
    EXPECT_EQ(r.exit, c.exit);
    EXPECT_NE(r.err.find(c.message), std::string::npos);
    // Checked after every case, so a failure points at the case that wrote the file.
    EXPECT_FALSE(fs::exists(P("out.png")));
    EXPECT_FALSE(fs::exists(P("out.gif")));
  }
}

}  // namespace
}  // namespace glintex
