// glintex-cli edit: steps run through the editor's handlers, the state
// report, and the errors that stop it before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/CliRunner.h"
#include "effects/FlipMirror.h"
#include "picture/PictureFile.h"
#include "support/HeaderOnlyBmp.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;

// 90 x 30 enlarges by exactly 5 to 450 x 150, so flips and mirrors on the
// canvas come back to the real size pixel for pixel.
Bitmap Sample(int width = 90, int height = 30, int seed = 0) {
  // For the default 90 x 30 all channels stay in 0 to 255: red 0 to 178, green 0 to 232, blue 200
  // down to 111.
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, MakeColor(x * 2 + seed, y * 8, 200 - x));
  }
  return b;
}

// Every test starts from the same sample written as in.png.
class CliEditTest : public testing::CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    WritePicture(P("in.png"), Sample());
  }
  Bitmap Out(const std::string& name = "out.png") { return ReadPicture(P(name)); }
};

// unchanged has no captures, so it converts to the function pointer that expected holds, alongside
// the effects functions.
TEST_F(CliEditTest, StepsRunTheEditorsButtons) {
  struct Case {
    std::vector<std::string> steps;
    void (*expected)(Bitmap&);
  };
  auto unchanged = [](Bitmap&) {};
  // The expected picture is the sample with the net effect of the steps. For flip then mirror then
  // undo, only the mirror is taken back, leaving the flip.
  const Case cases[] = {
      {{}, unchanged},
      {{"flip-horizontal"}, effects::FlipLeftToRight},
      {{"flip-vertical"}, effects::FlipTopToBottom},
      {{"mirror-down"}, effects::MirrorDown},
      {{"mirror-right"}, effects::MirrorRight},
      {{"flip-horizontal", "undo"}, unchanged},
      {{"flip-horizontal", "mirror-down", "undo"}, effects::FlipLeftToRight},
      {{"flip-horizontal", "undo", "redo"}, effects::FlipLeftToRight},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"edit", P("in.png"), P("out.png")};
    std::string trace;
    for (const std::string& s : c.steps) {
      args.push_back(s);
      trace += s + " ";
    }
    SCOPED_TRACE(trace);
    const CliRun run = Cli(args);
    ASSERT_EQ(run.exit, 0) << run.err;
    // Without --state nothing is printed on standard output.
    EXPECT_EQ(run.out, "");
    Bitmap expected = Sample();
    c.expected(expected);
    EXPECT_TRUE(Out() == expected);
  }
}

// After mirror-right and undo the history reports 3 entries at position 1. The status field after
// "90 X 30" varies, so only the start and end of the report are compared.
TEST_F(CliEditTest, StateReportsThePictureCanvasHistoryAndPanels) {
  const CliRun run = Cli({"edit", "--state", "--working", P("canvas.png"), P("in.png"),
                          P("out.bmp"), "mirror-right", "undo"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const std::string head =
      "{\"picture\":[90,30],\"canvas\":[450,150],\"zoom\":5,\"undoCount\":3,\"undoPosition\":1,"
      "\"tool\":16,\"foreground\":\"#000000\",\"background\":\"#FFFFFF\","
      "\"status\":[\"90 X 30\",\"\",\"";
  EXPECT_EQ(run.out.substr(0, head.size()), head) << run.out;
  EXPECT_TRUE(run.out.ends_with("\",\"\"],\"buttonChanged\":true}\n")) << run.out;

  // The working canvas is the picture enlarged 5 times: 90 x 5 = 450 and 30 x 5 = 150.
  const Bitmap canvas = Out("canvas.png");
  EXPECT_EQ(canvas.Width(), 450);
  EXPECT_EQ(canvas.Height(), 150);
  // The undo brings the picture back, and it is written as a .bmp.
  EXPECT_TRUE(Out("out.bmp") == Sample());
}

TEST_F(CliEditTest, OpenPasteNewAndNextBringPicturesIn) {
  WritePicture(P("other.bmp"), Sample(40, 80, 3));
  WritePicture(P("paste.png"), Sample(200, 180, 5));
  WritePicture(P("too wide.png"), Sample(201, 50));

  // The 40 x 80 picture is scaled by 5.625 so that 40 x 5.625 = 225 and 80 x 5.625 = 450.
  CliRun run = Cli({"edit", "--state", P("in.png"), P("out.png"), "open " + P("other.bmp")});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_TRUE(Out() == Sample(40, 80, 3));
  EXPECT_NE(run.out.find("\"canvas\":[225,450],\"zoom\":5.625,\"undoCount\":3"), std::string::npos)
      << run.out;

  run = Cli({"edit", "--state", P("in.png"), P("out.png"), "paste " + P("paste.png")});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_TRUE(Out() == Sample(200, 180, 5));
  EXPECT_NE(run.out.find("\"undoCount\":2,\"undoPosition\":2"), std::string::npos) << run.out;

  // The earlier run's output is removed so the check below can see that a failed paste writes
  // nothing.
  fs::remove(P("out.png"));
  run = Cli({"edit", P("in.png"), P("out.png"), "paste " + P("too wide.png")});
  EXPECT_EQ(run.exit, 1);
  // 201 pixels wide exceeds the 200 x 180 limit, so the paste fails with exit 1.
  EXPECT_NE(run.err.find("Max button size is 200 x 180 pixels"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(P("out.png")));

  // "next" after "new" takes the button that the new-button page makes.
  run = Cli({"edit", "--state", P("in.png"), P("out.png"), "new", "next"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const Bitmap button = Out();
  EXPECT_EQ(button.Width(), 100) << "the new-button page's default size";
  EXPECT_EQ(button.Height(), 25);
  EXPECT_NE(run.out.find("\"undoCount\":2,\"undoPosition\":2"), std::string::npos) << run.out;
}

TEST_F(CliEditTest, WrongStepsAndFilesStopBeforeAnythingIsWritten) {
  // The temporary stream closes at the end of the statement, so the text is on disk before any
  // run.
  std::ofstream(P("junk.png")) << "not a picture";
  {
    // Scoped so the stream closes and flushes the 5000 x 5000 header before the CLI reads it.
    std::ofstream huge(P("huge.bmp"), std::ios::binary);
    huge << testing::HeaderOnlyBmp(5000, 5000);
  }
  struct Case {
    std::vector<std::string> args;
    int exit;
    std::string message;
  };
  const std::string in = P("in.png");
  const std::string out = P("out.png");
  // Wrong words and names exit 2; files that are missing, unreadable or too large exit 1.
  const Case cases[] = {
      {{in, out, "blur"}, 2, "unknown step \"blur\""},
      {{in, out, "undo 3"}, 2, "takes no words"},
      {{in, out, "open"}, 2, "needs a picture file"},
      {{in, out, "open notes.txt"}, 2, "must end in .png, .bmp, .jpg or .jpeg"},
      {{in, out, "new", "undo"}, 2, "needs the editor page"},
      {{in, out, "next"}, 2, "needs the new-button page"},
      {{in, P("out.gif")}, 2, "must end in .png, .bmp, .jpg or .jpeg"},
      {{"--working", P("w.jpg"), in, out}, 2, "must end in .png"},
      {{"--zoom", in, out}, 2, "unknown option"},
      {{in}, 2, "expected an input and an output picture file"},
      {{P("missing.png"), out}, 1, "missing.png"},
      {{P("junk.png"), out}, 1, "junk.png"},
      {{P("huge.bmp"), out}, 1, "too large to edit: 5000 x 5000 pixels"},
      {{in, out, "flip-vertical", "open " + P("missing.bmp")}, 1, "missing.bmp"},
      {{in, out, "paste " + P("junk.png")}, 1, "junk.png"},
  };
  for (const Case& c : cases) {
    // Every case also asks for a working canvas, so the checks cover that no canvas is written
    // either.
    std::vector<std::string> args = {"edit", "--working", P("w.png")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string trace;
    for (const std::string& a : c.args) trace += a + " ";
    SCOPED_TRACE(trace);
    const CliRun run = Cli(args);
    EXPECT_EQ(run.exit, c.exit);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(P("w.png")));
  }
}

TEST_F(CliEditTest, HelpListsTheCommandAndItsSteps) {
  const CliRun run = Cli({"--help"});
  EXPECT_EQ(run.exit, 0);
  for (const char* text : {"glintex-cli edit [--template] [--working FILE.png] [--state] IN OUT [STEP]...",
                           "flip-horizontal", "paste FILE", "undo"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace glintex
