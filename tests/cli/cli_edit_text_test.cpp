// glintex-cli edit's "text" and "center" steps: the caption lands where the
// Text dialog puts it, in the font asked for; wrong steps stop the command
// before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/CliRunner.h"
#include "editor/CentredOffset.h"
#include "picture/Canvas.h"
#include "picture/PictureFile.h"

namespace glintex {
namespace {

using testing::CliRun;

// 90 x 30 enlarges by exactly 5, so the commit gives back the real picture.
Bitmap Sample() {
  Bitmap b(90, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 90; ++x) b.SetPixel(x, y, MakeColor(x * 2 + 40, y * 8, 200 - x));
  }
  return b;
}

// Builds the font that a text step's font part should yield, with the size given in points.
Font FontOf(const std::string& name, int points, bool bold, bool italic, Color color) {
  Font f;
  f.name = name;
  f.SetPoints(points);
  f.bold = bold;
  f.italic = italic;
  f.color = color;
  return f;
}

// The expected result of a text step: the caption drawn on a fresh sample at (x, y) with a Clear
// brush style.
Bitmap WithText(const Font& font, int x, int y, const std::string& text) {
  Bitmap b = Sample();
  Canvas canvas(b);
  canvas.font = font;
  canvas.brush.style = BrushStyle::Clear;
  canvas.TextOut(x, y, text);
  return b;
}

class CliEditTextTest : public testing::CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    WritePicture(P("in.png"), Sample());
  }
  CliRun Edit(const std::vector<std::string>& steps) {
    std::vector<std::string> args = {"edit", "--state", P("in.png"), P("out.png")};
    args.insert(args.end(), steps.begin(), steps.end());
    return Cli(args);
  }
};

TEST_F(CliEditTextTest, TextStepDrawsTheCaptionAtThePositionInTheFont) {
  // The position comes first and the font last, so everything between them, "A|B c", is the
  // caption, bars included. A negative y is accepted.
  const CliRun run = Edit({"text 4,-3|A|B c|DejaVu Serif,14,bold-italic+underline,#C81E28"});
  ASSERT_EQ(run.exit, 0) << run.err;
  Font font = FontOf("DejaVu Serif", 14, true, true, MakeColor(0xC8, 0x1E, 0x28));
  font.underline = true;
  EXPECT_TRUE(ReadPicture(P("out.png")) == WithText(font, 4, -3, "A|B c"));
  EXPECT_NE(run.out.find("\"buttonChanged\":true"), std::string::npos) << run.out;
}

// "dejavu sans" is matched to "DejaVu Sans" whatever its letter case. The center step replaces the
// 0,0 given in the text step.
TEST_F(CliEditTextTest, CenterUsesThePositionTheDialogComputes) {
  const CliRun run = Edit({"center", "text 0,0|Home|dejavu sans,10,regular+strike,#000080"});
  ASSERT_EQ(run.exit, 0) << run.err;
  Font font = FontOf("DejaVu Sans", 10, false, false, MakeColor(0, 0, 0x80));
  font.strikeOut = true;
  // A 1 x 1 bitmap is enough to measure the text extent.
  Bitmap scratch(1, 1);
  Canvas measure(scratch);
  measure.font = font;
  const Size label = measure.TextExtent("Home");
  // The label centred in the 321 x 196 preview panel, less the picture's corner.
  const int x = CentredOffset(321, label.width) - CentredOffset(321, 90);
  const int y = CentredOffset(196, label.height) - CentredOffset(196, 30);
  EXPECT_TRUE(ReadPicture(P("out.png")) == WithText(font, x, y, "Home"));
}

TEST_F(CliEditTextTest, WrongStepsStopBeforeAnythingIsWritten) {
  // Covers sizes 61 and 6, an unknown style word and an unknown decoration. It also covers a named
  // colour, a ';' separator, a missing font part, an unknown family, positions 91,0 and 0,-21, and
  // "center" with a word. Each must exit 2 with an edit error and write no file.
  for (const std::string step :
       {"text 1,2|Hi|DejaVu Sans,61,bold,#000000", "text 1,2|Hi|DejaVu Sans,6,bold,#000000",
        "text 1,2|Hi|DejaVu Sans,12,heavy,#000000", "text 1,2|Hi|DejaVu Sans,12,bold+wavy,#000000",
        "text 1,2|Hi|DejaVu Sans,12,bold,red", "text 1;2|Hi|DejaVu Sans,12,bold,#000000",
        "text 1,2|Hi", "text 1,2|Hi|No Such Family At All,12,bold,#000000",
        "text 91,0|Hi|DejaVu Sans,12,bold,#000000", "text 0,-21|Hi|DejaVu Sans,12,bold,#000000",
        "center now"}) {
    const CliRun run = Edit({step});
    EXPECT_EQ(run.exit, 2) << step;
    EXPECT_NE(run.err.find("glintex-cli edit:"), std::string::npos) << step << run.err;
    EXPECT_FALSE(std::filesystem::exists(P("out.png"))) << step;
  }
}

}  // namespace
}  // namespace glintex
