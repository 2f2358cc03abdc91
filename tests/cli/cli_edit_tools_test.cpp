// glintex-cli edit with the drawing tools: the tool, colour, pen and mouse
// steps, their errors, --template, and a spray repeated by GLINTEX_SEED.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/CliRunner.h"
#include "picture/PictureFile.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;

// Color keeps red in its low byte: "#FF0000" draws 0x0000FF.
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;

class CliEditToolsTest : public testing::CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    // 90 x 30 enlarges by 5 to a 450 x 150 canvas.
    WritePicture(P("in.png"), Bitmap(90, 30, kWhite));
  }

  // Runs `edit --working canvas.png in.png out.png STEPS...`.
  CliRun Edit(const std::vector<std::string>& steps, const std::string& environment = "",
              const std::vector<std::string>& options = {}) {
    // Options go before the input and output files.
    std::vector<std::string> args = {"edit", "--working", P("canvas.png")};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(P("in.png"));
    args.push_back(P("out.png"));
    args.insert(args.end(), steps.begin(), steps.end());
    return Cli(args, environment);
  }
  // Reads the enlarged working canvas, not the output picture.
  Bitmap Canvas() { return ReadPicture(P("canvas.png")); }
};

// A pencil drag along canvas row 50 lands on picture row 10. That row covers canvas rows 50 to 54,
// so rows 52 and 54 are red and row 55 stays white. A right-button drag and the eraser both use
// the background colour, and a move with no press draws nothing.
TEST_F(CliEditToolsTest, MouseAndButtonStepsDrawThroughTheTools) {
  struct Case {
    std::vector<std::string> steps;
    int x, y;       // a canvas pixel
    Color expected;
  };
  const Case cases[] = {
      {{"tool pencil", "foreground #FF0000", "drag 50,50 150,50"}, 100, 52, kRed},
      // The canvas shows the committed picture: blocks of 5 x 5 pixels.
      {{"tool pencil", "foreground #FF0000", "drag 50,50 150,50"}, 100, 54, kRed},
      {{"tool pencil", "foreground #FF0000", "drag 50,50 150,50"}, 100, 55, kWhite},
      {{"tool pencil", "pen 2", "drag 50,50 150,50"}, 100, 54, 0x000000},
      {{"tool pencil", "background #00FF00", "drag 50,50 150,50 right"}, 100, 50, kGreen},
      {{"tool eraser", "background #00FF00", "drag 50,50 150,50"}, 100, 50, kGreen},
      {{"tool pencil", "move 50,50 left", "move 150,50 left"}, 100, 50, kWhite},
      {{"tool pencil", "press 50,50", "move 100,50", "move 150,50", "release 150,50"},
       120, 50, 0x000000},
      {{"tool fill", "foreground #FF0000", "press 5,5", "release 5,5"}, 449, 149, kRed},
      {{"tool rectangle", "brush solid", "drag 20,20 60,60 100,100"}, 60, 60, 0x000000},
      {{"tool rectangle", "drag 20,20 60,60 100,100"}, 60, 60, kWhite},
      {{"tool ellipse", "brush solid", "foreground #00FF00", "drag 20,20 100,100"}, 60, 60,
       kGreen},
      {{"tool line", "drag 10,10 200,10"}, 100, 10, 0x000000},
      {{"tool spray", "pen 1", "press 200,100", "release 200,100"}, 200, 100, 0x000000},
  };
  // The same seed for every case fixes what the spray case paints.
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& s : c.steps) trace += s + "; ";
    SCOPED_TRACE(trace);
    const CliRun run = Edit(c.steps, "GLINTEX_SEED=1");
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(Canvas().Pixel(c.x, c.y), c.expected);
  }
}

// Each tool name is checked against the number that --state reports for it.
TEST_F(CliEditToolsTest, TheToolStepChoosesEachToolByItsNameAndListsThem) {
  struct Case {
    const char* name;
    const char* state;  // as --state reports the tool
  };
  const Case cases[] = {{"pointer", "\"tool\":16"}, {"pencil", "\"tool\":2"},
                        {"eraser", "\"tool\":12"},  {"fill", "\"tool\":3"},
                        {"spray", "\"tool\":9"},    {"picker", "\"tool\":10"},
                        {"line", "\"tool\":5"},     {"rectangle", "\"tool\":4"},
                        {"ellipse", "\"tool\":7"},  {"roundrect", "\"tool\":8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = Edit({std::string("tool ") + c.name}, "", {"--state"});
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_NE(run.out.find(c.state), std::string::npos) << run.out;
  }
  const char* const names =
      "pointer, pencil, eraser, fill, spray, picker, line, rectangle, ellipse, roundrect";
  const CliRun wrong = Edit({"tool place"});
  EXPECT_EQ(wrong.exit, 2);
  EXPECT_NE(wrong.err.find(std::string("\"place\" is not one of ") + names), std::string::npos)
      << wrong.err;
  // The help's column of 54 characters holds the names in two lines.
  const CliRun help = Cli({"--help"});
  // The wrapped second line of tool names is indented by 45 spaces.
  EXPECT_NE(help.out.find("tool NAME              a tool button: pointer, pencil, eraser, fill, "
                          "spray,\n" + std::string(45, ' ') +
                          "picker, line, rectangle, ellipse, roundrect\n"),
            std::string::npos)
      << help.out;
}

TEST_F(CliEditToolsTest, ThePickerAndTheWheelSetTheDrawingColours) {
  Bitmap in(90, 30, kWhite);
  in.SetPixel(2, 2, 0x123456);
  WritePicture(P("in.png"), in);
  struct Case {
    std::vector<std::string> steps;
    const char* state;
  };
  // Canvas (12,12) is picture (2,2), where pixel 0x123456 is reported as "#563412" because its low
  // byte is red. A right-button pick sets the background and leaves the foreground black. The line
  // case ends at canvas (449,149), shown 1-based as 449/5+1 = 90 and 149/5+1 = 30.
  const Case cases[] = {
      {{"tool picker", "press 300,100", "move 12,12", "release 12,12"},
       "\"foreground\":\"#563412\",\"background\":\"#FFFFFF\""},
      {{"tool picker", "drag 300,100 12,12 right"},
       "\"foreground\":\"#000000\",\"background\":\"#563412\""},
      {{"palette 66,66"}, "\"foreground\":\"#FFFFFF\""},
      {{"palette 128,66"}, "\"foreground\":\"#FF0F0F\""},
      {{"wheel 128", "palette 66,66 right"}, "\"background\":\"#808080\""},
      {{"wheel 0", "palette 128,66"}, "\"foreground\":\"#000000\""},
      {{"palette 0,0"}, "\"foreground\":\"#000000\",\"background\":\"#FFFFFF\""},
      {{"tool line", "press 0,0", "move 449,149"}, "\"status\":[\"90 X 30\",\"1:1 / 90:30\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const CliRun run = Edit(c.steps, "", {"--state"});
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_NE(run.out.find(c.state), std::string::npos) << run.out;
  }
}

TEST_F(CliEditToolsTest, PlaceStampsTheFileAtTheCentredFrameWithTheNextPress) {
  WritePicture(P("stamp.bmp"), Bitmap(30, 20, kRed));
  const CliRun run =
      Edit({"place " + P("stamp.bmp"), "press 0,0", "release 0,0"}, "", {"--state"});
  ASSERT_EQ(run.exit, 0) << run.err;
  // After the stamp lands, the tool is the pointer (16) again.
  EXPECT_NE(run.out.find("\"tool\":16"), std::string::npos) << run.out;
  // The 153 x 129 frame centred in the 565 x 452 panel, the 450 x 150 canvas
  // at (57, 151): the picture fills (154, 15) to (296, 134) less its
  // bottom-left colour, which is all of it here. The canvas then shows the
  // committed picture, in blocks of 5 x 5 pixels sampled at their middles.
  EXPECT_EQ(Canvas().Pixel(200, 50), kWhite);

  // The bottom-left pixel is made green, so green becomes the left-out colour and the red body is
  // stamped.
  WritePicture(P("stamp.png"), [] {
    Bitmap b(30, 20, kRed);
    b.SetPixel(0, 19, kGreen);
    return b;
  }());
  ASSERT_EQ(Edit({"place " + P("stamp.png"), "press 0,0", "release 0,0"}).exit, 0);
  const Bitmap canvas = Canvas();
  EXPECT_EQ(canvas.Pixel(155, 15), kRed);
  // Points just inside the frame are red, and the columns just outside it, 153 and 297, stay
  // white.
  EXPECT_EQ(canvas.Pixel(294, 133 - 7), kRed);
  EXPECT_EQ(canvas.Pixel(153, 15), kWhite);
  EXPECT_EQ(canvas.Pixel(297, 15), kWhite);
  EXPECT_EQ(canvas.Pixel(154, 133), kWhite) << "the corner colour is left out";
}

// --template writes the colour of pixel (1,1), 0x445566, as the transparent colour, while the
// pixels stay those of the input. Without it the output has no transparency.
TEST_F(CliEditToolsTest, TemplateWritesTheTransparentColourOfPixel1And1) {
  Bitmap in(90, 30, kWhite);
  in.SetPixel(1, 1, 0x445566);
  WritePicture(P("in.png"), in);
  CliRun run = Edit({}, "", {"--template"});
  ASSERT_EQ(run.exit, 0) << run.err;
  Bitmap out = ReadPicture(P("out.png"));
  EXPECT_TRUE(out.Transparent());
  EXPECT_EQ(out.TransparentColor(), 0x445566u);
  EXPECT_TRUE(out == in);

  run = Edit({});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_FALSE(ReadPicture(P("out.png")).Transparent());
}

// The same seed must give byte-identical canvas and output. Another seed must give a different
// canvas and an output that is no longer all white.
TEST_F(CliEditToolsTest, SprayRepeatsWithTheSameSeed) {
  const std::vector<std::string> steps = {
      "tool spray",     "pen 3",          "drag 100,50 200,80 300,60", "press 50,100",
      "press 50,100 right", "move 60,100", "release 60,100", "release 60,100 right"};
  ASSERT_EQ(Edit(steps, "GLINTEX_SEED=42").exit, 0);
  const std::string first = Slurp(P("canvas.png"));
  const std::string firstOut = Slurp(P("out.png"));
  ASSERT_EQ(Edit(steps, "GLINTEX_SEED=42").exit, 0);
  EXPECT_EQ(Slurp(P("canvas.png")), first);
  EXPECT_EQ(Slurp(P("out.png")), firstOut);
  ASSERT_EQ(Edit(steps, "GLINTEX_SEED=43").exit, 0);
  EXPECT_NE(Slurp(P("canvas.png")), first);
  EXPECT_FALSE(ReadPicture(P("out.png")) == Bitmap(90, 30, kWhite));
}

TEST_F(CliEditToolsTest, WrongToolStepsStopBeforeAnythingIsWritten) {
  struct Case {
    std::vector<std::string> steps;
    int exit;
    std::string message;
    // Only the --template case sets options. It writes to out.bmp, so the checks below cover both
    // output names.
    std::vector<std::string> options = {};
  };
  const Case cases[] = {
      {{"tool brush"}, 2, "\"brush\" is not one of pointer, pencil"},
      {{"tool"}, 2, "takes 1 words"},
      {{"press 10"}, 2, "\"10\" in step \"press 10\" is not a canvas point X,Y"},
      {{"press a,b"}, 2, "is not a canvas point"},
      {{"press 1,2,3"}, 2, "is not a canvas point"},
      {{"press 5,5 middle"}, 2, "\"middle\" is not one of left, right"},
      {{"move 1,1 up"}, 2, "is not one of left, right, both, none"},
      {{"drag 1,1"}, 2, "two or more points"},
      {{"pen 11"}, 2, "pen size from 1 to 10"},
      {{"pen x"}, 2, "pen size from 1 to 10"},
      {{"brush dotted"}, 2, "is not one of solid, clear"},
      {{"outline wide"}, 2, "is not one of thin, pen"},
      {{"foreground red"}, 2, "takes a colour #RRGGBB"},
      {{"wheel 256"}, 2, "brightness from 0 to 255"},
      {{"palette 3"}, 2, "is not a canvas point"},
      {{"place notes.txt"}, 2, "must end in .png, .bmp, .jpg or .jpeg"},
      {{"new", "press 1,1"}, 2, "needs the editor page"},
      {{}, 2, "with --template", {"--template", "--state"}},
      {{"tool pencil", "place " + P("missing.png")}, 1, "missing.png"},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& s : c.steps) trace += s + "; ";
    SCOPED_TRACE(trace);
    std::vector<std::string> args = {"edit", "--working", P("w.png")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(P("in.png"));
    // The output name depends on whether the case has options, so both names are checked as
    // absent.
    args.push_back(P(c.options.empty() ? "out.png" : "out.bmp"));
    args.insert(args.end(), c.steps.begin(), c.steps.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.exit, c.exit);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // A refused run prints nothing on standard output and writes no output or working canvas.
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(P("out.png")));
    EXPECT_FALSE(fs::exists(P("out.bmp")));
    EXPECT_FALSE(fs::exists(P("w.png")));
  }
}

}  // namespace
}  // namespace glintex
