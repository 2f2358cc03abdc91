// glintex-cli effect, run as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "cli/CliRunner.h"
#include "effects/Blurs.h"
#include "effects/Brightness.h"
#include "effects/ChannelSwap.h"
#include "effects/FlipMirror.h"
#include "effects/RgbOffset.h"
#include "effects/Spray.h"
#include "picture/PictureFile.h"

namespace glintex {
namespace {

using testing::CliRun;

// Fixture for the `effect` command; every test builds its expected picture by calling the same
// effect function in-process on a fresh Sample, so a passing test means the command applied that
// function and nothing else.
class CliEffectTest : public testing::CliTest {
 protected:
  // A 23 by 17 picture whose pixels differ by position, so mirroring or flipping visibly changes
  // it. Red x*11 tops out at 242 and green y*15 at 240, so both stay below 256; blue is reduced
  // modulo 256. For example, pixel (2,3) gets MakeColor(22, 45, 42), since 2*3*7 = 42.
  static Bitmap Sample() {
    Bitmap b(23, 17);
    for (int y = 0; y < b.Height(); ++y) {
      for (int x = 0; x < b.Width(); ++x) {
        b.SetPixel(x, y, MakeColor(x * 11, y * 15, (x * y * 7) % 256));
      }
    }
    return b;
  }

  // Runs the command and reads the picture it wrote.
  Bitmap Run(const std::vector<std::string>& args, const std::string& environment = "") {
    // The environment text goes to Cli with the arguments; the GLINTEX_SEED test uses it to fix
    // the random source.
    const CliRun r = Cli(args, environment);
    EXPECT_EQ(r.exit, 0) << r.err;
    // A successful effect run must be silent: nothing on stdout and nothing on stderr.
    EXPECT_EQ(r.out + r.err, "");
    // The picture is always read from the fixed path out.png, so every call of Run must name
    // P("out.png") as its output file.
    return ReadPicture(P("out.png"));
  }
};

// Effect names are matched without regard to case: "split BLUR" and "Split Blur" both select
// SplitBlur.
TEST_F(CliEffectTest, RunsEffectsAndAdjustmentsOnThePictureAsItIs) {
  WritePicture(P("in.png"), Sample());

  Bitmap blurred = Sample();
  effects::SplitBlur(blurred, 2);
  // With an explicit strength of 2, the command must equal SplitBlur(…, 2) pixel for pixel.
  EXPECT_EQ(Run({"effect", "split BLUR", "--strength", "2", P("in.png"), P("out.png")}), blurred);
  // The default strength is the track bar's start, 1.
  blurred = Sample();
  effects::SplitBlur(blurred, 1);
  EXPECT_EQ(Run({"effect", "Split Blur", P("in.png"), P("out.png")}), blurred);

  Bitmap darker = Sample();
  effects::AdjustBrightness(darker, -40);
  // The adjustment value comes as a separate argument after the name, not through --strength; -40
  // darkens.
  EXPECT_EQ(Run({"effect", "brightness", "-40", P("in.png"), P("out.png")}), darker);

  Bitmap shifted;
  // OffsetRgb writes into a separate output bitmap instead of changing its input. The CLI must
  // accept an explicit plus sign, so "+10,0,-5" means red +10, green 0, blue -5.
  effects::OffsetRgb(Sample(), {10, 0, -5}, shifted);
  EXPECT_EQ(Run({"effect", "rgb", "+10,0,-5", P("in.png"), P("out.png")}), shifted);

  Bitmap swapped = Sample();
  // The lower-case "brg" must select ChannelSwap::BRG.
  effects::SwapChannels(swapped, effects::ChannelSwap::BRG);
  EXPECT_EQ(Run({"effect", "swap", "brg", P("in.png"), P("out.png")}), swapped);

  Bitmap mirrored = Sample();
  effects::MirrorRight(mirrored);
  EXPECT_EQ(Run({"effect", "mirror-right", P("in.png"), P("out.png")}), mirrored);
}

TEST_F(CliEffectTest, KeepsThePicturesTransparentColourAndWritesByExtension) {
  Bitmap keyed = Sample();
  // (0,15,0) is Sample's pixel at (0,1), so the key names a colour the picture really holds.
  keyed.SetTransparentColor(MakeColor(0, 15, 0));
  WritePicture(P("keyed.png"), keyed);
  ASSERT_EQ(Cli({"effect", "invert", P("keyed.png"), P("out.png")}).exit, 0);
  // Even after invert, info must still report the original key #000F00, so the effect does not
  // touch the transparent colour. The format is "W H" then "transparent #RRGGBB".
  EXPECT_EQ(Cli({"info", P("out.png")}).out, "23 17\ntransparent #000F00\n");

  ASSERT_EQ(Cli({"effect", "flip-vertical", P("keyed.png"), P("out.bmp")}).exit, 0);
  // SniffPictureFormat looks at the bytes, so this shows the .bmp extension alone chose the BMP
  // writer.
  EXPECT_EQ(SniffPictureFormat(Slurp(P("out.bmp"))), PictureFormat::Bmp);
  Bitmap flipped = Sample();
  effects::FlipTopToBottom(flipped);
  EXPECT_EQ(ReadPicture(P("out.bmp")), flipped);
}

TEST_F(CliEffectTest, GlintexSeedRepeatsARandomEffect) {
  WritePicture(P("in.png"), Sample());
  const std::vector<std::string> spray = {"effect", "Spray", "--strength", "4", P("in.png"),
                                          P("out.png")};
  // Two runs with seed 42 must give identical pictures, and seed 43 a different one.
  const Bitmap first = Run(spray, "GLINTEX_SEED=42");
  const Bitmap again = Run(spray, "GLINTEX_SEED=42");
  const Bitmap other = Run(spray, "GLINTEX_SEED=43");
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);

  Bitmap expected = Sample();
  // The command's result must equal Spray driven by MakeSeededRandomSource(42). The seed value
  // therefore feeds that source directly.
  effects::Spray(expected, 4, *MakeSeededRandomSource(42));
  EXPECT_EQ(first, expected);
}

TEST_F(CliEffectTest, WrongUsageExitsWithTwoAndSaysWhy) {
  WritePicture(P("in.png"), Sample());
  const std::string in = P("in.png");
  const std::string out = P("out.png");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Messages are matched as substrings, so a case may quote only the start of a longer text, such
  // as the list of effect names after "use one of".
  const std::vector<Case> cases = {
      {{"effect", "Blur", in, out}, "unknown effect \"Blur\"; use one of Anti Alias, Color Noise"},
      {{"effect", "Gray", "--strength", "11", in, out},
       "--strength must be a whole number from 0 to 10"},
      {{"effect", "Gray", "--strength", "x", in, out}, "--strength must be a whole number"},
      {{"effect", "Gray", in, out, "--strength"}, "--strength needs a value"},
      {{"effect", "brightness", "256", in, out},
       "brightness must be a whole number from -255 to 255"},
      {{"effect", "contrast", "-256", in, out}, "contrast must be a whole number from -255 to 255"},
      {{"effect", "contrast", in, out}, "contrast must be a whole number"},
      {{"effect", "rgb", "1,2", in, out}, "rgb needs R,G,B"},
      {{"effect", "rgb", "1,2,300", in, out}, "blue must be a whole number from -255 to 255"},
      {{"effect", "swap", "RGB", in, out}, "swap needs RBG, BGR, BRG, GRB or GBR"},
      {{"effect", "brightness", "5", "--strength", "2", in, out}, "--strength belongs to"},
      {{"effect", "Gray", "--fast", in, out}, "unknown option \"--fast\""},
      {{"effect", "Gray", in}, "expected an input and an output picture file"},
      {{"effect", "Gray", in, out, out}, "expected an input and an output picture file"},
      {{"effect", "Gray", in, P("out.txt")}, "must end in .png, .bmp, .jpg or .jpeg"},
      {{"effect"}, "expected an effect name"},
  };
  // Each case must exit with 2, carry its own message and also print the usage synopsis.
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.exit, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("glintex-cli effect NAME [--strength V] IN OUT"), std::string::npos);
  }
  // No case may leave an output behind, not even out.txt, whose extension is refused.
  EXPECT_FALSE(std::filesystem::exists(P("out.png")));
  EXPECT_FALSE(std::filesystem::exists(P("out.txt")));
}

// A picture that cannot be read is a runtime failure (exit 1), not a usage error (exit 2), and the
// message names the file.
TEST_F(CliEffectTest, ADamagedOrMissingPictureIsAnErrorNotACrash) {
  // The file starts with a PNG-style header but the rest is not valid picture data, so reading
  // must fail partway instead of at the first byte.
  std::ofstream(P("junk.png")) << "\x89PNG\r\n\x1a\n broken";
  const CliRun junk = Cli({"effect", "Trace", P("junk.png"), P("out.png")});
  EXPECT_EQ(junk.exit, 1);
  EXPECT_NE(junk.err.find("junk.png"), std::string::npos) << junk.err;
  const CliRun missing = Cli({"effect", "Trace", P("missing.png"), P("out.png")});
  EXPECT_EQ(missing.exit, 1);
  EXPECT_NE(missing.err.find("missing.png"), std::string::npos) << missing.err;
  // Neither the damaged nor the missing input may produce out.png.
  EXPECT_FALSE(std::filesystem::exists(P("out.png")));
}

}  // namespace
}  // namespace glintex
