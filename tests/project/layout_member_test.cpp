// The member "osnova.dat".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/IniFile.h"
#include "project/glx/LayoutMember.h"

namespace glintex {
namespace {

// Writing drops the whole [Default] section, stale keys included, and appends it after the other
// sections with its keys in a fixed order. 0x00C08000 is written in decimal as 12615680 and Right
// alignment as cbalign=2; reading the result gives the same values back.
TEST(LayoutMemberTest, ErasesTheSectionAndWritesEveryKeyInOrder) {
  IniFile ini = IniFile::FromText("[Default]\nstale=1\nitenum=9\n[Other]\nkept=yes\n");
  LayoutMemberValues v;
  v.entryCount = 2;
  v.canvas = 0x00C08000;
  v.space = 7;
  v.orientation = 0;
  v.align = CaptionAlign::Right;
  v.htmlStartFolder = "/home/u/site";
  v.buttonsFolderName = "pics_1";
  WriteLayoutMember(ini, v);
  EXPECT_EQ(ini.ToText(),
            "[Other]\nkept=yes\n"
            "[Default]\nitenum=2\ncanvas=12615680\nspace=7\ntypehv=0\ncbalign=2\n"
            "bffpath=/home/u/site\nmap=pics_1\n");
  EXPECT_EQ(ReadLayoutMember(ini), v);
}

// Odd values traced: space is clamped to 0..25 (26 gives 25, -5 gives 0). typehv keeps a number,
// and "x" falls back to 1. cbalign 1 is Left, 2 is Right, anything else Center. A canvas of -1 or
// 16777216 falls back to white, the marked negative value maps to 0xF0F0F0, and "$10" shows a
// $-prefixed hex number is accepted.
TEST(LayoutMemberTest, MissingKeysTakeTheReadDefaultsAndOddValuesWhatTheControlsShow) {
  const LayoutMemberValues defaults = ReadLayoutMember(IniFile::FromText(""));
  EXPECT_EQ(defaults.canvas, 0xFFFFFFu);
  EXPECT_EQ(defaults.space, 4);
  EXPECT_EQ(defaults.orientation, 1);
  EXPECT_EQ(defaults.align, CaptionAlign::Center);
  EXPECT_EQ(defaults.htmlStartFolder, "");
  EXPECT_EQ(defaults.buttonsFolderName, "");

  struct Case {
    const char* text;
    Color canvas;
    int space;
    int orientation;
    CaptionAlign align;
  };
  const std::vector<Case> cases = {
      {"canvas=255\nspace=25\ntypehv=2\ncbalign=1", 0x0000FF, 25, 2, CaptionAlign::Left},
      {"canvas=-1\nspace=26\ntypehv=x\ncbalign=3", 0xFFFFFF, 25, 1, CaptionAlign::Center},
      {"canvas=16777216\nspace=-5\ntypehv=0\ncbalign=-1", 0xFFFFFF, 0, 0, CaptionAlign::Center},
      {"canvas=-2147483633\nspace=$10\ntypehv=0x1\ncbalign=2", 0xF0F0F0, 16, 1, CaptionAlign::Right},  // clBtnFace
  };
  for (const Case& c : cases) {
    // The section is written here in lower case and still found, so its name is matched regardless
    // of letter case.
    const LayoutMemberValues v =
        ReadLayoutMember(IniFile::FromText(std::string("[default]\n") + c.text + "\n"));
    EXPECT_EQ(v.canvas, c.canvas) << c.text;
    EXPECT_EQ(v.space, c.space) << c.text;
    EXPECT_EQ(v.orientation, c.orientation) << c.text;
    EXPECT_EQ(v.align, c.align) << c.text;
  }
}

// The page language is written only when the project chose one, so other
// projects keep their bytes; a stored value that is no language tag reads
// as none and never reaches a page.
TEST(LayoutMemberTest, ThePageLanguageIsWrittenOnlyWhenChosenAndReadOnlyWhenATag) {
  LayoutMemberValues v;
  IniFile plain = IniFile::FromText("");
  WriteLayoutMember(plain, v);
  // A default value set carries no page language, so no lang key appears at all.
  EXPECT_EQ(plain.ToText().find("lang"), std::string::npos);
  v.pageLanguage = "pt-BR";
  IniFile chosen = IniFile::FromText("");
  WriteLayoutMember(chosen, v);
  // Searching with a newline on both sides checks that lang=pt-BR stands as a whole line.
  EXPECT_NE(chosen.ToText().find("\nlang=pt-BR\n"), std::string::npos);
  EXPECT_EQ(ReadLayoutMember(chosen).pageLanguage, "pt-BR");
  // The texts cover markup characters, a space, a lone hyphen and a single letter; none passes as
  // a language tag.
  for (const char* stored : {"de\"><script>", "en us", "-", "x"}) {
    const IniFile ini = IniFile::FromText(std::string("[Default]\nlang=") + stored + "\n");
    EXPECT_EQ(ReadLayoutMember(ini).pageLanguage, "") << stored;
  }
}

// From the dialog, only 1 and 0 decide the orientation and any other value gives no answer. From
// the history, 1 means horizontal and every other value vertical.
TEST(LayoutMemberTest, OrientationFollowsWhereTheOpenStarted) {
  struct Case {
    int orientation;
    OpenSource source;
    std::optional<bool> horizontal;
  };
  const std::vector<Case> cases = {
      {1, OpenSource::Dialog, true},         {0, OpenSource::Dialog, false},
      {2, OpenSource::Dialog, std::nullopt}, {-1, OpenSource::Dialog, std::nullopt},
      {1, OpenSource::History, true},        {0, OpenSource::History, false},
      {2, OpenSource::History, false},       {-1, OpenSource::History, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HorizontalFromOrientation(c.orientation, c.source), c.horizontal)
        << c.orientation << (c.source == OpenSource::Dialog ? " dialog" : " history");
  }
}

}  // namespace
}  // namespace glintex
