// glintex-cli button, run as a user runs it, against the new-button page.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/NewButtonPage.h"
#include "generator/ButtonDesign.h"
#include "cli/CliRunner.h"
#include "fakes/FakeUi.h"
#include "picture/PictureFile.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;

class CliButtonTest : public testing::CliTest {
 protected:
  // Puts the "button" subcommand in front so each case lists only its options. The vector is taken
  // by value, so the caller's vector keeps its own contents.
  testing::CliRun Button(std::vector<std::string> args) {
    args.insert(args.begin(), "button");
    return Cli(args);
  }
};

// The page, driven through its handlers the way a user sets the controls.
struct Page {
  // Declared before page because members are built in declaration order and page's initialiser
  // reads this bitmap. Moving it below page would hand the page an unbuilt bitmap.
  Bitmap edited;
  testing::FakeUi ui;
  ColorDialogState dialog;
  NewButtonPage page{edited};
  // Bundles the fake UI and the dialog state anew for each handler call, so every handler sees the
  // same ui and dialog.
  NewButtonPageContext Context() { return {ui, dialog}; }
  // Pushes c into the fake UI's colour choices before calling the handler through the member
  // pointer, so the choice is already waiting when the handler runs.
  void Colour(void (NewButtonPage::*mouseDown)(const NewButtonPageContext&), Color c) {
    ui.colorChoices.push_back(c);
    (page.*mouseDown)(Context());
  }
};

// The size ASSERTs return from this helper only, not from the test, and skip the pixel loop when
// sizes differ. Each mismatch increments shown, but only the first five add a failure: with 8
// differing pixels, shown ends at 8 and 5 failures are reported. x and y are streamed before
// std::hex, so coordinates print in decimal and colours in hex.
void ExpectSamePixels(const Bitmap& file, const Bitmap& page) {
  ASSERT_EQ(file.Width(), page.Width());
  ASSERT_EQ(file.Height(), page.Height());
  int shown = 0;
  for (int y = 0; y < page.Height(); ++y) {
    for (int x = 0; x < page.Width(); ++x) {
      if (file.Pixel(x, y) != page.Pixel(x, y) && shown++ < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << ": file " << std::hex << file.Pixel(x, y)
                      << ", page " << page.Pixel(x, y);
      }
    }
  }
}

// Each case runs the CLI and reads the written PNG. It then rebuilds the same button by driving a
// fresh page through its handlers, and compares pixels, transparent colour and stored design.
TEST_F(CliButtonTest, WritesThePagesPictureAsATemplate) {
  const struct {
    const char* name;
    std::vector<std::string> options;
    std::function<void(Page&)> onPage;
  } cases[] = {
      {"defaults", {}, [](Page& p) { p.page.Repaint(); }},
      {"rounded with border and anti-alias",
       {"--width", "88", "--height", "31", "--begin", "#EAF3FB", "--end", "#2F6DB5", "--border",
        "--border-color", "#1F4E8C", "--corner-x", "6", "--corner-y", "2", "--antialias"},
       [](Page& p) {
         // Each setter mirrors one CLI option of this case. Width and height go through handlers
         // that need the page context.
         p.page.OnWidthChange(p.Context(), 88);
         p.page.OnHeightChange(p.Context(), 31);
         p.Colour(&NewButtonPage::OnBeginColorMouseDown, MakeColor(0xEA, 0xF3, 0xFB));
         p.Colour(&NewButtonPage::OnEndColorMouseDown, MakeColor(0x2F, 0x6D, 0xB5));
         p.page.OnBorderClicked(true);
         p.Colour(&NewButtonPage::OnBorderColorMouseDown, MakeColor(0x1F, 0x4E, 0x8C));
         p.page.SetCornerX(6);
         p.page.SetCornerY(2);
         p.page.OnAntialiasClicked(true);
       }},
      {"style by name in any case, reverse, shift, background",
       {"--style", "rADIAL rect", "--reverse", "--shift", "35", "--background", "#102030",
        "--corner-x", "12", "--width", "150", "--height", "40"},
       [](Page& p) {
         // Index 4 must be the style the CLI found from "rADIAL rect". The case passes only if the
         // name is matched to that list entry whatever its letter case. The setters also run in a
         // different order from the options.
         p.page.OnStyleChosen(4);
         p.page.OnReverseClicked(true);
         p.page.SetShift(35);
         p.Colour(&NewButtonPage::OnBackgroundColorMouseDown, MakeColor(0x10, 0x20, 0x30));
         p.page.SetCornerX(12);
         p.page.OnWidthChange(p.Context(), 150);
         p.page.OnHeightChange(p.Context(), 40);
       }},
      {"style by list index: 11 is Arrow Down",
       {"--style", "11", "--width", "200", "--height", "150"},
       [](Page& p) {
         // The CLI's "--style 11" is taken as a list position, so the page picks entry 11
         // directly.
         p.page.OnStyleChosen(11);
         p.page.OnWidthChange(p.Context(), 200);
         p.page.OnHeightChange(p.Context(), 150);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"-o", P("b.png")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun r = Button(args);
    // An ASSERT here stops the whole test, so later cases are not run once a case fails to write.
    ASSERT_EQ(r.exit, 0) << r.err;
    const Bitmap file = ReadPicture(P("b.png"));
    // A new Page for every case, so settings from the previous case cannot carry over.
    Page page;
    c.onPage(page);
    // The file is compared with the page's transparent picture, not its plain one.
    ExpectSamePixels(file, page.page.TransparentPicture());
    // Written as Save as Template writes: with its design, and the background
    // as transparent colour when the corners are rounded, else none.
    const std::optional<Color> transparent = ButtonTemplateTransparentColor(page.page.Design());
    // The file has a fixed transparent colour exactly when the page's design yields one, and then
    // it must be that colour.
    EXPECT_EQ(file.HasFixedTransparentColor(), transparent.has_value());
    if (transparent) {
      EXPECT_EQ(file.TransparentColor(), *transparent);
    }
    // The design is read back out of the PNG, so the file must carry the page's design as well as
    // its pixels.
    EXPECT_EQ(ReadButtonDesignFile(P("b.png")), page.page.Design());
  }
}

TEST_F(CliButtonTest, NoTransparentWritesAPlainPicture) {
  ASSERT_EQ(Button({"-o", P("plain.png"), "--no-transparent"}).exit, 0);
  // With --no-transparent the defaults give a picture with no transparency at all.
  EXPECT_FALSE(ReadPicture(P("plain.png")).Transparent());
}

TEST_F(CliButtonTest, RoundedButtonsAreTransparentOutsideTheirCornersOnly) {
  ASSERT_EQ(Button({"-o", P("round.png"), "--corner-x", "8", "--corner-y", "2", "--border",
                    "--background", "#102030"})
                .exit,
            0);
  const Bitmap round = ReadPicture(P("round.png"));
  ASSERT_TRUE(round.HasFixedTransparentColor());
  EXPECT_EQ(round.TransparentColor(), MakeColor(0x10, 0x20, 0x30));
  // Pixel (0,0) lies outside an 8 x 2 rounded corner, so it carries the background, which is the
  // transparent colour.
  EXPECT_EQ(round.Pixel(0, 0), round.TransparentColor());
  // Square corners and a one-pixel button have no area outside the corners.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--border"}, {"--width", "1", "--height", "1"}}) {
    // Both runs write square.png, each overwriting the last. options[0] names the failing case in
    // the message.
    std::vector<std::string> args{"-o", P("square.png")};
    args.insert(args.end(), options.begin(), options.end());
    ASSERT_EQ(Button(args).exit, 0);
    EXPECT_FALSE(ReadPicture(P("square.png")).Transparent()) << options[0];
  }
}

// Every bad command must exit 2 and print both its own message and the usage text. It must also
// leave an existing output byte for byte as it was.
TEST_F(CliButtonTest, WrongOptionsExitWithAClearErrorAndLeaveTheFileAlone) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{}, "the output picture is missing"},
      {{"--width", "120"}, "the output picture is missing"},
      {{"-o", "OUT", "--width", "0"}, "--width must be a whole number from 1 to 200, not \"0\""},
      {{"-o", "OUT", "--width", "201"}, "from 1 to 200"},
      {{"-o", "OUT", "--width", "12px"}, "not \"12px\""},
      {{"-o", "OUT", "--width", "99999999999"}, "from 1 to 200"},
      {{"-o", "OUT", "--height", "151"}, "--height must be a whole number from 1 to 150"},
      {{"-o", "OUT", "--height", "-5"}, "from 1 to 150"},
      {{"-o", "OUT", "--shift", "61"}, "--shift must be a whole number from 0 to 60"},
      {{"-o", "OUT", "--corner-x", "13"}, "--corner-x must be a whole number from 0 to 12"},
      {{"-o", "OUT", "--corner-y", "-1"}, "--corner-y must be a whole number from 0 to 12"},
      {{"-o", "OUT", "--style", "Spiral"}, "unknown style \"Spiral\""},
      {{"-o", "OUT", "--style", "13"}, "unknown style \"13\""},
      {{"-o", "OUT", "--begin", "red"}, "--begin needs a colour #RRGGBB, not \"red\""},
      {{"-o", "OUT", "--border-color", "#12345"}, "--border-color needs a colour"},
      {{"-o", "OUT", "--width"}, "--width needs a value"},
      {{"-o", "OUT", "--sparkle"}, "unknown option \"--sparkle\""},
      {{"-o", P("b.bmp")}, "must end in .png"},
  };
  // A real file is written first so its bytes can be compared after each refused run.
  const std::string out = P("keep.png");
  ASSERT_EQ(Button({"-o", out, "--width", "40"}).exit, 0);
  const std::string before = Slurp(out);
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    for (auto& a : args) {
      // Each "OUT" word becomes the keep.png path, so a case that got past the checks would
      // overwrite that file.
      if (a == "OUT") a = out;
    }
    std::string shown;
    // The trace uses the unreplaced arguments, so it shows OUT rather than the long temporary
    // path.
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const CliRun r = Button(args);
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(out), before);
  }
  // A refused .bmp output must not be created.
  EXPECT_FALSE(fs::exists(P("b.bmp")));
}

// A folder that does not exist gives exit 1, not the usage exit 2. The error names the folder, and
// the command does not create it.
TEST_F(CliButtonTest, UnwritableOutputFailsWithTheReason) {
  const CliRun r = Button({"-o", P("missing-folder/b.png")});
  EXPECT_EQ(r.exit, 1);
  EXPECT_NE(r.err.find("missing-folder"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(P("missing-folder")));
}

}  // namespace
}  // namespace glintex
