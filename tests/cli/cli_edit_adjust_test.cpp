// glintex-cli edit's adjustment and effect steps: each shows its dialog
// through the main window's button, so the picture and the undo history
// end as they would on screen; wrong values stop the command with exit 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "cli/CliRunner.h"
#include "effects/Brightness.h"
#include "effects/ChannelSwap.h"
#include "effects/Contrast.h"
#include "effects/EffectList.h"
#include "effects/RgbOffset.h"
#include "picture/PictureFile.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;

// 90 x 30 enlarges by exactly 5, so a per-pixel change on the canvas comes
// back to the real size as the same change of the picture.
Bitmap Sample() {
  Bitmap b(90, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 90; ++x) b.SetPixel(x, y, MakeColor(x * 2 + 40, y * 8, 200 - x));
  }
  return b;
}

// The undoCount --state reports.
int UndoCount(const std::string& state) {
  const std::string key = "\"undoCount\":";
  const std::size_t at = state.find(key);
  return at == std::string::npos ? -1 : std::stoi(state.substr(at + key.size()));
}

class CliEditAdjustTest : public testing::CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    WritePicture(P("in.png"), Sample());
  }
  CliRun Edit(const std::vector<std::string>& steps) {
    std::vector<std::string> args = {"edit", "--state", P("in.png"), P("out.png")};
    args.insert(args.end(), steps.begin(), steps.end());
    return Cli(args, "GLINTEX_SEED=3");
  }
};

TEST_F(CliEditAdjustTest, StepsChangeThePictureAndTheHistoryAsTheDialogsDo) {
  const CliRun start = Edit({});
  ASSERT_EQ(start.exit, 0) << start.err;
  const int base = UndoCount(start.out);
  ASSERT_GT(base, 0);

  auto unchanged = [](Bitmap&) {};
  struct Case {
    std::vector<std::string> steps;
    std::function<void(Bitmap&)> expected;
    int pushes;
    bool buttonChanged;  // entering already marks the button changed
  };
  const Case cases[] = {
      // Brightness pushes as it closes and again at the commit.
      {{"brightness 120"}, [](Bitmap& b) { effects::AdjustBrightness(b, 120); }, 2, true},
      {{"brightness -255 cancel"}, unchanged, 2, true},
      {{"contrast -40"}, [](Bitmap& b) { effects::AdjustContrast(b, -40); }, 1, true},
      {{"contrast 90 cancel"}, unchanged, 1, true},
      {{"rgb +5,0,-255"},
       [](Bitmap& b) {
         const Bitmap source = b;
         effects::OffsetRgb(source, {5, 0, -255}, b);
       },
       1, true},
      {{"rgb 9,9,9 cancel"}, unchanged, 1, true},
      // One push per radio click, then the commit; BRG then GBR gives the picture back.
      {{"swap BRG GBR"}, unchanged, 3, true},
      {{"swap bgr"}, [](Bitmap& b) { effects::SwapChannels(b, effects::ChannelSwap::BGR); }, 2,
       true},
      {{"swap BGR BGR"},  // the second click finds its radio checked
       [](Bitmap& b) { effects::SwapChannels(b, effects::ChannelSwap::BGR); }, 2, true},
      {{"swap RBG GRB cancel"}, unchanged, 3, true},
      {{"effect Invert 1"}, [](Bitmap& b) {
         const auto unused = MakeSeededRandomSource(0);
         effects::RunEffect("INVERT", 1, b, *unused);
       }, 1, true},
      {{"effect keep red 2", "undo"}, unchanged, 1, true},
      {{"effect Split Light 0"}, unchanged, 1, true},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& s : c.steps) trace += s + "; ";
    SCOPED_TRACE(trace);
    const CliRun run = Edit(c.steps);
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(UndoCount(run.out), base + c.pushes) << run.out;
    Bitmap expected = Sample();
    c.expected(expected);
    EXPECT_TRUE(ReadPicture(P("out.png")) == expected);
  }
}

TEST_F(CliEditAdjustTest, NoiseEffectsRepeatWithTheSameSeed) {
  auto noisy = [&](const std::string& seed) {
    const CliRun run = Cli({"edit", P("in.png"), P("out.png"), "effect Color Noise 3"},
                           "GLINTEX_SEED=" + seed);
    EXPECT_EQ(run.exit, 0) << run.err;
    return ReadPicture(P("out.png"));
  };
  const Bitmap first = noisy("11");
  EXPECT_FALSE(first == Sample());
  EXPECT_TRUE(noisy("11") == first);
  EXPECT_FALSE(noisy("12") == first);
}

TEST_F(CliEditAdjustTest, WrongValuesStopBeforeAnythingIsWritten) {
  struct Case {
    std::string step;
    const char* message;
  };
  const Case cases[] = {
      {"brightness 256", "brightness must be a whole number from -255 to 255, not \"256\""},
      {"brightness", "takes a value from -255 to 255"},
      {"brightness 5 6", "takes a value from -255 to 255"},
      {"contrast ten", "contrast must be a whole number from -255 to 255"},
      {"rgb 1,2", "rgb needs R,G,B"},
      {"rgb 1,2,-256", "blue must be a whole number from -255 to 255"},
      {"swap", "needs one or more of RBG, BGR, BRG, GRB, GBR"},
      {"swap BRG XYZ", "swap needs RBG, BGR, BRG, GRB or GBR, not \"XYZ\""},
      {"effect Invert", "needs an effect name and a strength"},
      {"effect Invert 11", "must be a whole number from 0 to 10, not \"11\""},
      {"effect Sharpen 3", "unknown effect \"Sharpen\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const CliRun run = Edit({"flip-vertical", c.step});
    EXPECT_EQ(run.exit, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(P("out.png")));
  }
}

TEST_F(CliEditAdjustTest, HelpListsTheSteps) {
  const CliRun run = Cli({"--help"});
  EXPECT_EQ(run.exit, 0);
  for (const char* text : {"brightness P [cancel]", "contrast P [cancel]", "rgb R,G,B [cancel]",
                           "swap MODE... [cancel]", "effect NAME V"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace glintex
