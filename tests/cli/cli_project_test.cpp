// glintex-cli project create / show, export and code, run as a build script
// runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "base/AtomicFile.h"
#include "cli/CliRunner.h"
#include "support/FolderSnapshot.h"
#include "support/RgbaPng.h"
#include "picture/PictureFile.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;

// Fixture for the project, export and code commands. SetUp adds an empty site folder and two 40 by
// 12 single-colour templates, light for normal and dark for over, so a test can tell which
// template a picture came from by one pixel.
class CliProjectTest : public testing::CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    fs::create_directories(dir_ / "site");
    WritePicture(dir_ / "n.png", Bitmap(40, 12, 0xE0E0E0));
    WritePicture(dir_ / "o.png", Bitmap(40, 12, 0x303030));
  }

  // Repeatable picture-folder and script names.
  CliRun Run(const std::vector<std::string>& args) { return Cli(args, "GLINTEX_SEED=11"); }

  // Creates bar.glx anew on each call with two entries in the form caption|url|target|alt; the
  // second has an empty target and alt. Options in extra come after these entries, so a
  // --sub-entry there attaches to Café, entry 1.
  CliRun Create(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"project", "create", "bar.glx", "--normal", "n.png",
                                     "--over", "o.png", "--entry", "Home|http://a.example/|_self|Start",
                                     "--entry", "Caf\xC3\xA9|ftp://f.example/||"};
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(args);
  }
};

TEST_F(CliProjectTest, CreateThenShowGivesTheProjectBack) {
  // The font text "name,height,flags,colour" with flags "bi" must show as bold and italic, but not
  // underline or strike-out.
  ASSERT_EQ(Create({"--vertical", "--space", "7", "--align", "right", "--canvas", "#102030",
                    "--folder-name", "nav", "--normal-font", "DejaVu Sans,-13,bi,#FF0000"})
                .exit,
            0);
  const CliRun shown = Run({"project", "show", "bar.glx"});
  ASSERT_EQ(shown.exit, 0) << shown.err;
  // Each part is searched on its own, so field order only matters within a part. The members list,
  // however, is checked as a whole, order included.
  for (const char* part :
       {"{\"caption\":\"Home\",\"url\":\"http://a.example/\",\"target\":\"_self\",\"alt\":\"Start\"}",
        "\"caption\":\"Caf\xC3\xA9\"", "\"layout\":\"vertical\"", "\"space\":7", "\"align\":\"right\"",
        "\"canvas\":\"#102030\"", "\"map\":\"nav\"",
        "\"normalFont\":{\"name\":\"DejaVu Sans\",\"height\":-13,\"bold\":true,\"italic\":true,"
        "\"underline\":false,\"strikeOut\":false,\"color\":\"#FF0000\"",
        "\"members\":[\"FontFileA.dat\",\"FontFileB.dat\",\"osnova.dat\",\"listfile.dat\","
        "\"slikaa.png\",\"slikab.png\"]"}) {
    EXPECT_NE(shown.out.find(part), std::string::npos) << part << "\nin " << shown.out;
  }
}

TEST_F(CliProjectTest, SubEntriesGoIntoTheDropDownOfTheEntryBeforeThem) {
  // The full entry order is Home, Café, Products, Tools, Parts, About. Tools and Parts must attach
  // to Products, the --entry just before them.
  ASSERT_EQ(Create({"--entry", "Products|products.html||", "--sub-entry", "Tools|tools.html||Our tools",
                    "--sub-entry", "Parts|parts.html|_blank|", "--entry", "About|about.html||"})
                .exit,
            0);
  const CliRun shown = Run({"project", "show", "bar.glx"});
  ASSERT_EQ(shown.exit, 0) << shown.err;
  EXPECT_NE(shown.out.find("{\"caption\":\"Products\",\"url\":\"products.html\",\"target\":\"\","
                           "\"alt\":\"\",\"subEntries\":[{\"caption\":\"Tools\",\"url\":\"tools.html\","
                           "\"target\":\"\",\"alt\":\"Our tools\"},{\"caption\":\"Parts\""),
            std::string::npos)
      << shown.out;
  // Entries without a drop-down show as before.
  EXPECT_NE(shown.out.find("{\"caption\":\"About\",\"url\":\"about.html\",\"target\":\"\",\"alt\":\"\"}"),
            std::string::npos);
  // Sub-entries add a subentries.dat member to the project.
  EXPECT_NE(shown.out.find("\"subentries.dat\""), std::string::npos);

  const CliRun orphan = Run({"project", "create", "x.glx", "--normal", "n.png", "--over", "o.png",
                             "--sub-entry", "Tools|t.html||"});
  // A --sub-entry with no --entry before it is a usage error (exit 2).
  EXPECT_EQ(orphan.exit, 2);
  EXPECT_NE(orphan.err.find("follows the --entry"), std::string::npos) << orphan.err;
}

TEST_F(CliProjectTest, SubMenuTemplatesOfTheirOwnSizeReachTheExportedPictures) {
  WritePicture(dir_ / "sn.png", Bitmap(70, 16, 0xF0F0A0));
  WritePicture(dir_ / "so.png", Bitmap(70, 16, 0xA0F0A0));
  // Tools follows Café, entry 1, so its pictures are named normal_1_0 and over_1_0: the entry
  // index, then the sub-entry index.
  ASSERT_EQ(Create({"--sub-entry", "Tools|tools.html||", "--sub-normal", "sn.png", "--sub-over", "so.png"})
                .exit,
            0);
  const CliRun shown = Run({"project", "show", "bar.glx"});
  EXPECT_NE(shown.out.find("\"subMenuButtons\":{\"width\":70,\"height\":16}"), std::string::npos)
      << shown.out;
  const CliRun r = Run({"export", "bar.glx", "site/index.html", "--folder-name", "pics"});
  ASSERT_EQ(r.exit, 0) << r.err;
  // Sub-entry pictures take the 70 by 16 sub templates, while the entry's own normal_1 keeps the
  // 40-pixel width of the main template.
  EXPECT_EQ(ReadPictureSize(dir_ / "site/pics/over_1_0.png").width, 70);
  EXPECT_EQ(ReadPictureSize(dir_ / "site/pics/normal_1_0.png").height, 16);
  EXPECT_EQ(ReadPictureSize(dir_ / "site/pics/normal_1.png").width, 40);
  // Pixel (1,1) of the sub-entry's normal picture carries the sub normal template's colour.
  EXPECT_EQ(ReadPicture(dir_ / "site/pics/normal_1_0.png").Pixel(1, 1), Color{0xF0F0A0});

  // Without them the project says so; half a pair or two sizes is refused.
  ASSERT_EQ(Create().exit, 0);
  EXPECT_NE(Run({"project", "show", "bar.glx"}).out.find("\"subMenuButtons\":null"), std::string::npos);
  // Giving only half of the pair is a usage error (2). A 70 by 16 sub template beside the 40 by 12
  // over template is a content error (1).
  EXPECT_EQ(Create({"--sub-normal", "sn.png"}).exit, 2);
  const CliRun unequal = Create({"--sub-normal", "sn.png", "--sub-over", "o.png"});
  EXPECT_EQ(unequal.exit, 1);
  EXPECT_NE(unequal.err.find("differ in size"), std::string::npos) << unequal.err;
}

TEST_F(CliProjectTest, ExportWritesThePageAndAPictureFolderBesideIt) {
  ASSERT_EQ(Create().exit, 0);
  const CliRun r = Run({"export", "bar.glx", "site/index.html", "--folder-name", "pics"});
  ASSERT_EQ(r.exit, 0) << r.err;
  const std::string page = ReadWholeFile(dir_ / "site" / "index.html");
  // The classic page uses CRLF line ends and a white body.
  EXPECT_NE(page.find("<BODY bgcolor=\"#FFFFFF\">\r\n"), std::string::npos);
  EXPECT_NE(page.find("\"pics/over_1.png\""), std::string::npos);
  // The last 9 characters are "</html>\r\n" (7 + 2), so the page ends cleanly.
  EXPECT_EQ(page.substr(page.size() - 9), "</html>\r\n");
  // Two entries times normal and over gives four pictures, indexed from 0.
  for (const char* f : {"normal_0.png", "over_0.png", "normal_1.png", "over_1.png"}) {
    const fs::path picture = dir_ / "site" / "pics" / f;
    ASSERT_TRUE(fs::exists(picture)) << f;
    EXPECT_EQ(ReadPictureSize(picture).width, 40);
  }
  // The over picture of "Home" is the dark template with a caption on it.
  const Bitmap over = ReadPicture(dir_ / "site" / "pics" / "over_0.png");
  // The over picture keeps the dark template at its corner, and classic pictures carry no
  // transparency.
  EXPECT_EQ(over.Pixel(0, 0), 0x303030u);
  EXPECT_FALSE(over.Transparent());
}

TEST_F(CliProjectTest, CodePrintsTheFragmentAndPlacesThePictures) {
  ASSERT_EQ(Create({"--folder-name", "nav"}).exit, 0);
  const CliRun r = Run({"code", "bar.glx", "site"});
  ASSERT_EQ(r.exit, 0) << r.err;
  // The fragment starts with a script block and holds no <HTML>, yet the pictures are still placed
  // under site/nav.
  EXPECT_EQ(r.out.rfind("<script>\r\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\"nav/normal_1.png\""), std::string::npos);
  EXPECT_EQ(r.out.find("<HTML>"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_ / "site" / "nav" / "over_1.png"));
}

TEST_F(CliProjectTest, ModernMarkupExportsACssOnlyBarWithTransparentCorners) {
  // Makes a 60 by 20 template with rounded corners; used as both normal and over.
  ASSERT_EQ(Run({"button", "-o", "round.png", "--width", "60", "--height", "20", "--corner-x",
                 "8", "--corner-y", "2"})
                .exit,
            0);
  ASSERT_EQ(Run({"project", "create", "round.glx", "--normal", "round.png", "--over", "round.png",
                 "--entry", "Home|http://a.example/||", "--canvas", "#102030"})
                .exit,
            0);
  const CliRun r = Run({"export", "round.glx", "site/index.html", "--folder-name", "pics",
                        "--markup", "modern"});
  ASSERT_EQ(r.exit, 0) << r.err;
  const std::string page = ReadWholeFile(dir_ / "site" / "index.html");
  // Modern markup starts with a doctype and an html element with a lang attribute.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n", 0), 0u) << page;
  EXPECT_NE(page.find("<nav class=\"glintex-pics\">"), std::string::npos);
  // The modern bar is CSS only: the page has no script, and the canvas colour goes into
  // glintex.css.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_NE(ReadWholeFile(dir_ / "site" / "pics" / "glintex.css").find("#102030"),
            std::string::npos);
  // The corners show the page; the button's face stays opaque.
  const testing::RgbaPng normal = testing::ReadRgbaFile(dir_ / "site" / "pics" / "normal_0.png");
  // The corner pixel is fully transparent, while the centre (30,10) is opaque.
  EXPECT_EQ(normal.Alpha(0, 0), 0);
  EXPECT_EQ(normal.Alpha(30, 10), 255);

  const CliRun code = Run({"code", "round.glx", "site", "--markup", "modern"});
  ASSERT_EQ(code.exit, 0) << code.err;
  // In modern form, code starts with the stylesheet link instead of a script.
  EXPECT_EQ(code.out.rfind("<link rel=\"stylesheet\" href=\"", 0), 0u) << code.out;

  // The classic markup keeps its opaque pictures.
  ASSERT_EQ(Run({"export", "round.glx", "site/old.html", "--folder-name", "old"}).exit, 0);
  // Exported from the same project, the classic markup writes opaque pictures and no style sheet.
  EXPECT_FALSE(ReadPicture(dir_ / "site" / "old" / "normal_0.png").Transparent());
  EXPECT_FALSE(fs::exists(dir_ / "site" / "old" / "glintex.css"));
  // An unknown markup name is a usage error.
  EXPECT_EQ(Run({"export", "round.glx", "site/x.html", "--markup", "fancy"}).exit, 2);
}

// The project's page language is the page's lang; --page-language on export
// sets it for one run; a project without one declares English (the
// command line's texts); and export says what it wrote.
TEST_F(CliProjectTest, ThePageLanguageGoesFromTheProjectIntoThePage) {
  // Exports with extra options, checks the summary line and returns the lang attribute's value, or
  // "?" when there is none. 12 is the length of `<html lang="`.
  const auto lang = [this](const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"export", "bar.glx", "site/index.html", "--folder-name", "nav",
                                     "--markup", "modern"};
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun r = Run(args);
    EXPECT_EQ(r.exit, 0) << r.err;
    // Four pictures: two entries, each with normal and over.
    EXPECT_EQ(r.out, "Exported index.html and 4 pictures to " + (dir_ / "site").string() + "\n");
    const std::string page = ReadWholeFile(dir_ / "site" / "index.html");
    const std::size_t at = page.find("<html lang=\"");
    return at == std::string::npos ? std::string("?") : page.substr(at + 12, page.find('"', at + 12) - at - 12);
  };
  ASSERT_EQ(Create().exit, 0);
  // A project made without --page-language stores an empty language, yet the page gets "en".
  EXPECT_NE(Run({"project", "show", "bar.glx"}).out.find("\"pageLanguage\":\"\""), std::string::npos);
  EXPECT_EQ(lang({}), "en");
  ASSERT_EQ(Create({"--page-language", "de-AT"}).exit, 0);
  EXPECT_NE(Run({"project", "show", "bar.glx"}).out.find("\"pageLanguage\":\"de-AT\""),
            std::string::npos);
  EXPECT_EQ(lang({}), "de-AT");
  // The option on export wins over the project's "de-AT" for that run only.
  EXPECT_EQ(lang({"--page-language", "fr"}), "fr");
}

// Sheets and WebP are the modern markup's; they replace the single files,
// come out the same bytes each time, and --verbose says what a visitor
// downloads.
TEST_F(CliProjectTest, SheetsAndWebpAreModernOnlyReproducibleAndWeighed) {
  ASSERT_EQ(Create().exit, 0);
  // Either option without --markup modern is a usage error.
  for (const char* option : {"--pictures", "--format"}) {
    const CliRun r = Run({"export", "bar.glx", "site/index.html", option,
                          std::string(option) == "--pictures" ? "sheet" : "webp"});
    EXPECT_EQ(r.exit, 2) << option;
    EXPECT_NE(r.err.find("need --markup modern"), std::string::npos) << r.err;
  }
  // The refusals happen before anything is written, so site stays empty.
  EXPECT_TRUE(fs::is_empty(dir_ / "site"));

  std::vector<std::string> sheets;
  // The same export goes into two folders so the bytes of both 2x sheets can be compared.
  for (const char* folder : {"one", "two"}) {
    const CliRun r = Run({"export", "bar.glx", std::string("site/") + folder + ".html", "--markup",
                          "modern", "--density", "1,2", "--pictures", "sheet", "--format", "webp",
                          "--folder-name", folder, "--verbose"});
    ASSERT_EQ(r.exit, 0) << r.err;
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / "site" / folder)) {
      names.insert(e.path().filename().string());
    }
    // With sheets, each density gets one sheet holding every button (the 2x one suffixed @2x), in
    // place of separate normal and over files.
    EXPECT_EQ(names, (std::set<std::string>{"glintex.css", "sheet_0.webp", "sheet_0@2x.webp"}));
    EXPECT_NE(r.err.find("at 2x a visitor downloads "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" bytes in 1 picture\n"), std::string::npos) << r.err;
    const std::string page = ReadWholeFile(dir_ / "site" / (std::string(folder) + ".html"));
    EXPECT_EQ(page.find("<img"), std::string::npos);
    // No <img> is used; the caption goes into a span, with its non-ASCII character written as a
    // numeric character reference.
    EXPECT_NE(page.find("class=\"b1\"><span>Caf&#233;</span>"), std::string::npos) << page;
    sheets.push_back(ReadWholeFile(dir_ / "site" / folder / "sheet_0@2x.webp"));
  }
  // Byte-equal sheets from two runs show the WebP output does not vary between runs.
  EXPECT_EQ(sheets[0], sheets[1]);
}

TEST_F(CliProjectTest, DensitiesAndTheCurrentPageInTheModernMarkup) {
  ASSERT_EQ(Run({"button", "-o", "round.png", "--width", "60", "--height", "20", "--corner-x",
                 "8", "--corner-y", "2", "--border"})
                .exit,
            0);
  ASSERT_EQ(Run({"project", "create", "round.glx", "--normal", "round.png", "--over", "round.png",
                 "--entry", "Home|index.html||", "--entry", "Shop|shop.html||"})
                .exit,
            0);
  const std::vector<std::string> options = {"--folder-name", "pics", "--markup", "modern",
                                            "--density", "1,2,3", "--current", "shop.html"};
  std::vector<std::string> args = {"export", "round.glx", "site/shop.html"};
  args.insert(args.end(), options.begin(), options.end());
  CliRun r = Run(args);
  ASSERT_EQ(r.exit, 0) << r.err;
  const std::string page = ReadWholeFile(dir_ / "site" / "shop.html");
  EXPECT_NE(page.find(R"(<a href="shop.html" aria-current="page">)"), std::string::npos) << page;
  // The srcset lists only the 2x and 3x pictures.
  EXPECT_NE(page.find(R"(srcset="pics/normal_1@2x.png 2x, pics/normal_1@3x.png 3x")"),
            std::string::npos);
  // The design travelled through the project: the 3x picture is painted
  // again, its corners transparent and its border whole.
  const testing::RgbaPng thrice = testing::ReadRgbaFile(dir_ / "site" / "pics" / "over_1@3x.png");
  // At 3x the 60-pixel template becomes 180 wide. Its corner stays transparent, while the left
  // edge at mid-height, row 30 of 60, is opaque, so the border is whole.
  ASSERT_EQ(thrice.width, 180);
  EXPECT_EQ(thrice.Alpha(0, 0), 0);
  EXPECT_EQ(thrice.Alpha(0, 30), 255);

  // Reproducible: the same export again gives the same bytes, file for file.
  std::map<std::string, std::string> first;
  for (const auto& e : fs::recursive_directory_iterator(dir_ / "site")) {
    if (e.is_regular_file()) first[e.path().string()] = ReadWholeFile(e.path());
  }
  ASSERT_EQ(Run(args).exit, 0);
  for (const auto& [file, bytes] : first) EXPECT_EQ(ReadWholeFile(file), bytes) << file;
  // 14 files: the page, the style sheet and 2 entries × 2 states × 3 densities = 12 pictures.
  EXPECT_EQ(first.size(), 14u);  // the page, the style sheet, 2 x 2 x 3 pictures

  // By number, and in the code form.
  const CliRun code = Run({"code", "round.glx", "site", "--markup", "modern", "--current", "0"});
  ASSERT_EQ(code.exit, 0) << code.err;
  // --current 0 marks the first entry, Home.
  EXPECT_NE(code.out.find(R"(<a href="index.html" aria-current="page">)"), std::string::npos);

  // Refused: what the classic markup cannot do, and entries that do not exist.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } refused[] = {
      {{"export", "round.glx", "site/a.html", "--density", "1,2"}, "--markup modern"},
      {{"export", "round.glx", "site/a.html", "--current", "0"}, "--markup modern"},
      {{"code", "round.glx", "site", "--markup", "classic", "--density", "3"}, "--markup modern"},
      {{"export", "round.glx", "site/a.html", "--markup", "modern", "--density", "4"}, "1, 2 and 3"},
      {{"export", "round.glx", "site/a.html", "--markup", "modern", "--current", "2"}, "numbered from 0"},
      {{"export", "round.glx", "site/a.html", "--markup", "modern", "--current", "x.html"}, "no entry links"},
  };
  for (const auto& c : refused) {
    r = Run(c.args);
    // args[3] serves as the failure label, so every case has at least four arguments.
    EXPECT_EQ(r.exit, 2) << c.args[3];
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // No refusal may leave a.html behind.
    EXPECT_FALSE(fs::exists(dir_ / "site" / "a.html"));
  }
}

// A full disk, as a build script meets it: the command fails, says which
// file and why, and the export that was there before stays as it was, with
// the user's own files beside its pictures.
TEST_F(CliProjectTest, AnExportThatCannotWriteSaysWhyAndChangesNothing) {
  // Pictures small enough to be written; the page is not.
  WritePicture(dir_ / "sn.png", Bitmap(8, 4, 0xE0E0E0));
  // 8 by 4 templates keep each picture within the one-block file limit set below, so only the
  // page's write fails.
  WritePicture(dir_ / "so.png", Bitmap(8, 4, 0x303030));
  ASSERT_EQ(Run({"project", "create", "small.glx", "--normal", "sn.png", "--over", "so.png",
                 "--entry", "A|a.html||", "--entry", "B|b.html||"})
                .exit,
            0);
  const std::vector<std::string> args = {"export", "small.glx", "site/index.html",
                                         "--folder-name", "pics"};
  ASSERT_EQ(Run(args).exit, 0);
  // A file of the user's own in the picture folder must still be there after the failed run.
  WriteFileAtomically(dir_ / "site" / "pics" / "logo.txt", "the user's logo");
  const testing::FolderSnapshot before = testing::SnapshotOf(dir_ / "site");
  // A page over 1024 bytes is sure to exceed one block, whichever block size applies.
  ASSERT_GT(ReadWholeFile(dir_ / "site" / "index.html").size(), 1024u);

  // Every file the command writes may be at most one block (512 or 1024 bytes) long.
  const CliRun r = Cli(args, "trap '' XFSZ; ulimit -f 1; GLINTEX_SEED=11");
  EXPECT_EQ(r.exit, 1);
  // The message quotes the file and then the system's error text.
  EXPECT_NE(r.err.find("cannot write \"" + (dir_ / "site" / "index.html").string() +
                       "\": File too large"),
            std::string::npos)
      << r.err;
  // The snapshot matches the one taken before, so no partly written file replaced the earlier
  // export and logo.txt survived.
  EXPECT_EQ(testing::SnapshotOf(dir_ / "site"), before);

  ASSERT_EQ(Run(args).exit, 0);
  // A normal rerun writes the same bytes as the first export, so the snapshot still matches.
  EXPECT_EQ(testing::SnapshotOf(dir_ / "site"), before);  // the same bytes again
}

TEST_F(CliProjectTest, MissingFoldersOfThePageAndOfTheHtmlFolderAreMade) {
  ASSERT_EQ(Create().exit, 0);
  // Both missing folders above the page are created.
  const CliRun exported = Run({"export", "bar.glx", "site/new/deeper/index.html"});
  ASSERT_EQ(exported.exit, 0) << exported.err;
  EXPECT_TRUE(fs::is_regular_file(dir_ / "site" / "new" / "deeper" / "index.html"));
  const CliRun code = Run({"code", "bar.glx", "fresh/html", "--folder-name", "nav"});
  ASSERT_EQ(code.exit, 0) << code.err;
  EXPECT_TRUE(fs::exists(dir_ / "fresh" / "html" / "nav" / "over_1.png"));

  // A failed export takes back the folders it made, and only those.
  WriteFileAtomically(dir_ / "broken.glx", "not a project at all");
  // The failed export and code runs must remove site/other and site/more, which they created, but
  // leave site/new from the earlier export.
  EXPECT_EQ(Run({"export", "broken.glx", "site/other/page.html"}).exit, 1);
  EXPECT_EQ(Run({"code", "broken.glx", "site/more/html"}).exit, 1);
  EXPECT_FALSE(fs::exists(dir_ / "site" / "other"));
  EXPECT_FALSE(fs::exists(dir_ / "site" / "more"));
  EXPECT_TRUE(fs::is_directory(dir_ / "site" / "new"));
}

TEST_F(CliProjectTest, RefusalsAreClearAndWriteNothing) {
  ASSERT_EQ(Create().exit, 0);
  WriteFileAtomically(dir_ / "broken.glx", "not a project at all");
  const struct {
    std::vector<std::string> args;
    int exit;
    std::string says;
  } cases[] = {
      {{"project", "create", "x.glx", "--normal", "n.png"}, 2, "--normal and --over"},
      {{"project", "create", "x.glx", "--normal", "n.png", "--over", "o.png", "--folder-name", "../up"},
       2, "letters, digits"},
      {{"project", "create", "x.glx", "--normal", "n.png", "--over", "missing.png"}, 1, "missing.png"},
      {{"export", "broken.glx", "site/page.html"}, 1, "glintex-cli export:"},
      {{"code", "bar.glx", "bar.glx/html"}, 1, "cannot make the folder \"" + (dir_ / "bar.glx" / "html").string()},
      {{"export", "bar.glx", "site/page.html", "--folder-name", "a b"}, 2, "letters, digits"},
      {{"project", "frobnicate"}, 2, "unknown project command"},
      {{"project", "create", "x.glx", "--normal", "n.png", "--over", "o.png", "--page-language", "de_DE"},
       2, "language tag"},
      {{"export", "bar.glx", "site/page.html", "--page-language", "en\"><b"}, 2, "language tag"},
  };
  for (const auto& c : cases) {
    const CliRun r = Run(c.args);
    EXPECT_EQ(r.exit, c.exit) << c.args[0] << " " << c.args[1] << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args[0] << " " << c.args[1] << "\n" << r.err;
    // Refusals print only to stderr.
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(fs::exists(dir_ / "x.glx"));
  EXPECT_FALSE(fs::exists(dir_ / "site" / "page.html"));
  // After all cases, site holds nothing and no x.glx was created.
  EXPECT_TRUE(fs::is_empty(dir_ / "site"));
}

}  // namespace
}  // namespace glintex
