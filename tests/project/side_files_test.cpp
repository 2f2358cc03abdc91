// "color.cld", "buttlist.dat" and the colour-name table they use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StreamBytes.h"
#include "project/ButtonsFolderList.h"
#include "project/ColorDialog.h"
#include "project/stream/ColorNames.h"
#include "project/stream/ComponentStreamReader.h"

namespace glintex {
namespace {

using glintex::testing::StreamBytes;

// Colour integers keep red in the low byte, so clRed is 0x0000FF and clNavy is 0x800000. Names
// match in any letter case, and system names map to the k constants. clNone, clDefault, unknown
// names and the empty string give nullopt.
TEST(ColorNamesTest, IdentifiersAndStoredIntegersMapToColours) {
  struct Case {
    const char* ident;
    std::optional<Color> color;
  };
  const std::vector<Case> cases = {
      {"clBlack", 0x000000},      {"clNavy", 0x800000},         {"clRed", 0x0000FF},
      {"clWhite", 0xFFFFFF},      {"CLWHITE", 0xFFFFFF},        {"clSkyBlue", 0xF0CAA6},
      {"clLtGray", 0xC0C0C0},     {"clWindowText", kColorWindowText},
      {"clBtnFace", kColorButtonFace}, {"clWindow", kColorWindow}, {"clHighlight", 0xD77800},
      {"clNone", std::nullopt},   {"clDefault", std::nullopt},  {"clNavyBlue", std::nullopt},
      {"", std::nullopt},
  };
  // ColorFromIdent returns an optional that is empty for names it doesn't map.
  for (const Case& c : cases) EXPECT_EQ(ColorFromIdent(c.ident), c.color) << c.ident;

  EXPECT_EQ(IdentFromColor(0x800000), "clNavy");
  EXPECT_EQ(IdentFromColor(0xC0C0C0), "clSilver");  // the first name of a value
  EXPECT_EQ(IdentFromColor(0xF0F0F0), std::nullopt);  // button face is no standard colour
  // An arbitrary value has no name, so the writer falls back to an integer for it.
  EXPECT_EQ(IdentFromColor(0x123456), std::nullopt);

  // Values within 24 bits pass through unchanged, and the two high-byte forms shown pick system
  // colours. 0x1000000, -1 and an unused system number give nullopt.
  EXPECT_EQ(ColorFromStoredInteger(0x123456), 0x123456u);
  EXPECT_EQ(ColorFromStoredInteger(-16777201), kColorButtonFace);  // 0xFF00000F
  EXPECT_EQ(ColorFromStoredInteger(0x80000008), kColorWindowText);
  EXPECT_EQ(ColorFromStoredInteger(0x1000000), std::nullopt);
  EXPECT_EQ(ColorFromStoredInteger(-1), std::nullopt);
  EXPECT_EQ(ColorFromStoredInteger(0xFF000019), std::nullopt);  // unused system number
}

// WriteColorDialog writes a TColorDialog component named ColorDialog. The custom colours go out as
// sixteen lines, ColorA to ColorP, of six upper-case hex digits, followed by a fixed three-member
// Options set.
TEST(ColorDialogFileTest, WritesColorCustomColoursAndOptions) {
  ColorDialogState dialog;
  dialog.Color = 0x800000;
  dialog.CustomColors[0] = 0xC08000;
  dialog.CustomColors[15] = 0x0a0b0c;
  // Reading the written stream back with the generic component reader checks its structure, not
  // only what this module's own reader accepts.
  const StreamComponent c = ReadComponentStream(WriteColorDialog(dialog));
  EXPECT_EQ(c.className, "TColorDialog");
  EXPECT_EQ(c.name, "ColorDialog");
  // clNavy has a name, so Color is written as an identifier.
  EXPECT_EQ(c.FindIdent("Color"), "clNavy");
  const auto entries = c.FindStrings("CustomColors.Strings");
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 16u);
  EXPECT_EQ((*entries)[0], "ColorA=C08000");
  // Slots left unset are written as white.
  EXPECT_EQ((*entries)[1], "ColorB=FFFFFF");
  EXPECT_EQ((*entries)[15], "ColorP=0A0B0C");
  EXPECT_EQ(c.Find("Options")->As<StreamSet>()->members,
            (std::vector<std::string>{"cdFullOpen", "cdSolidColor", "cdAnyColor"}));

  dialog.Color = 0x123456;  // no name: an integer
  EXPECT_EQ(ReadComponentStream(WriteColorDialog(dialog)).FindInteger("Color"), 0x123456);
  dialog.Color = 0;  // the default is not written
  EXPECT_EQ(ReadComponentStream(WriteColorDialog(dialog)).Find("Color"), nullptr);

  // Color 0 is not written, so reading leaves the 0x777777 already there, while the custom colours
  // round-trip.
  for (Color color : {0x000000u, 0x800000u, 0x123456u, 0xFFFFFFu}) {
    dialog.Color = color;
    ColorDialogState back;
    back.Color = 0x777777;
    // ReadColorDialog fills an existing state rather than returning a new one.
    ReadColorDialog(WriteColorDialog(dialog), back);
    EXPECT_EQ(back.Color, color == 0 ? 0x777777u : color);  // absent Color keeps the old one
    EXPECT_EQ(back.CustomColors, dialog.CustomColors);
  }
}

// This stream comes from another writer. Unknown properties such as Ctl3D are skipped, and the
// reader accepts system colour names, key letters in any case and short hex.
TEST(ColorDialogFileTest, ReadsWhatOtherWritersProduce) {
  const std::string stream = StreamBytes()
                                 .Signature()
                                 .Short("TColorDialog").Short("ColorDialog")
                                 .Prop("Ctl3D", 9)
                                 .Prop("Color", 7).Short("clWindowText")
                                 .Prop("CustomColors.Strings", 1)
                                 .Byte(6).Short("colorc=80ff00")    // any case
                                 .Byte(6).Short("ColorA=ff")        // short forms are fine
                                 .Byte(6).Short("ColorB=1000000")   // beyond 24 bits: skipped
                                 .Byte(6).Short("ColorD=xyz")       // not hex: skipped
                                 .Byte(6).Short("ColorQ=123456")    // no such slot
                                 .Byte(6).Short("garbage")
                                 .End()
                                 .Prop("Options", 11).Short("cdFullOpen").End()
                                 .End().End();
  ColorDialogState dialog;
  dialog.Color = 0x112233;
  dialog.CustomColors.fill(0x445566);
  // Every slot not set from a usable line becomes white, so the earlier 0x445566 is gone
  // everywhere.
  ReadColorDialog(stream, dialog);
  EXPECT_EQ(dialog.Color, kColorWindowText);
  // ColorA=ff reads as 0x0000FF, and colorc sets slot 2.
  EXPECT_EQ(dialog.CustomColors[0], 0x0000FFu);
  EXPECT_EQ(dialog.CustomColors[1], 0xFFFFFFu);  // listed but unusable: back to white
  EXPECT_EQ(dialog.CustomColors[2], 0x80FF00u);
  EXPECT_EQ(dialog.CustomColors[3], 0xFFFFFFu);
  EXPECT_EQ(dialog.CustomColors[15], 0xFFFFFFu);  // not listed: white
  // Options are taken as the stream lists them.
  EXPECT_EQ(dialog.Options, std::vector<std::string>{"cdFullOpen"});
}

// A cut-off stream and a buttons-list stream both throw. The dialog still equals its earlier copy,
// so nothing is applied before the error.
TEST(ColorDialogFileTest, DamagedOrForeignStreamsLeaveTheDialogAlone) {
  ColorDialogState dialog;
  dialog.CustomColors[3] = 0x010203;
  const ColorDialogState before = dialog;
  std::string good = WriteColorDialog(ColorDialogState{});
  // Five bytes off the end leave the stream incomplete.
  EXPECT_THROW(ReadColorDialog(good.substr(0, good.size() - 5), dialog), ComponentStreamError);
  EXPECT_THROW(ReadColorDialog(WriteButtonsFolderList({"/x"}), dialog), ComponentStreamError);
  EXPECT_EQ(dialog, before);
}

// Every property other than Items.Strings, of each type listed, must be skipped for the items to
// be found.
TEST(ButtonsFolderListTest, ReadsTheFullPlatformFormSkippingWhatItDoesNotUse) {
  // A list box as the platform's form writer stores it, with layout
  // properties of many types around the items and the handler binding.
  const std::string stream =
      StreamBytes()
          .Signature()
          .Short("TListBox").Short("flist")
          .Prop("Left", 2).Byte(8)
          .Prop("Top", 3).Le(300, 2)
          .Prop("Width", 4).Le(100000, 4)
          .Prop("Height", 2).Byte(0xC9)
          .Prop("Anchors", 11).Short("akLeft").Short("akTop").End()
          .Prop("Font.Charset", 7).Short("DEFAULT_CHARSET")
          .Prop("Font.Color", 7).Short("clWindowText")
          .Prop("Font.Height", 2).Byte(0xF5)
          .Prop("Font.Name", 6).Short("MS Sans Serif")
          .Prop("Font.Style", 11).End()
          .Prop("ItemHeight", 2).Byte(13)
          .Prop("Items.Strings", 1)
              .Byte(6).Short("C:\\Program Files\\Glintex\\Buttons")
              .Byte(12).Le(3, 4).Raw("D:\\")
              .Byte(20).Le(6, 4).Raw("/h\xC3\xA9/b")
              .Byte(6).Short("")
          .End()
          .Prop("MultiSelect", 9)
          .Prop("ParentFont", 8)
          .Prop("Scale", 5).Le(0x8000000000000000u, 8).Le(0x3FFF, 2)
          .Prop("Hint", 18).Le(1, 4).Raw(std::string("x\0", 2))
          .Prop("Tag", 19).Le(5, 8)
          .Prop("PopupMenu", 13)
          .Prop("Glyph.Data", 10).Le(4, 4).Raw(std::string("BM\0\0", 4))
          .Prop("Columns", 14).Byte(1).Short("Width").Byte(2).Byte(5).End().End()
          .Prop("TabOrder", 2).Byte(0)
          .Prop("OnDblClick", 7).Short("flistDblClick")
          .End()
          .End();
  // Items written in three string encodings all come back, and the empty last item stays an entry.
  EXPECT_EQ(ReadButtonsFolderList(stream),
            (std::vector<std::string>{"C:\\Program Files\\Glintex\\Buttons", "D:\\", "/h\xC3\xA9/b", ""}));
}

// The short form holds only Items, and a list without Items reads as empty rather than failing.
TEST(ButtonsFolderListTest, ReadsTheShortFormAndAListWithoutItems) {
  const std::string shortForm = StreamBytes()
                                    .Signature()
                                    .Short("TListBox").Short("flist")
                                    .Prop("Items.Strings", 1).Byte(6).Short("/a").End()
                                    .End().End();
  EXPECT_EQ(ReadButtonsFolderList(shortForm), std::vector<std::string>{"/a"});
  const std::string noItems =
      StreamBytes().Signature().Short("TListBox").Short("flist").Prop("Left", 2).Byte(8).End().End();
  EXPECT_TRUE(ReadButtonsFolderList(noItems).empty());
}

TEST(ButtonsFolderListTest, WritesTheFullFormAndReadsItBack) {
  // A 300-character path, non-ASCII bytes and bytes that aren't valid UTF-8 all come back
  // unchanged.
  const std::vector<std::string> folders = {"/home/u/Buttons", std::string(300, 'p'), "/m\xC3\xBC/x",
                                            "/bad\xFF/bytes"};
  const std::string stream = WriteButtonsFolderList(folders);
  EXPECT_EQ(ReadButtonsFolderList(stream), folders);
  // The written stream carries the list box's class, its name, the double-click handler,
  // ItemHeight 13 and TabOrder 0.
  const StreamComponent c = ReadComponentStream(stream);
  EXPECT_EQ(c.className, "TListBox");
  EXPECT_EQ(c.name, "flist");
  EXPECT_EQ(c.FindIdent("OnDblClick"), "flistDblClick");
  EXPECT_EQ(c.FindInteger("ItemHeight"), 13);
  EXPECT_EQ(c.FindInteger("TabOrder"), 0);
  // An empty list round-trips too.
  EXPECT_TRUE(ReadButtonsFolderList(WriteButtonsFolderList({})).empty());
}

// Items that aren't strings, a colour dialog stream and a bare signature all throw
// ComponentStreamError.
TEST(ButtonsFolderListTest, ForeignOrDamagedListsAreErrors) {
  const std::string notStrings = StreamBytes()
                                     .Signature()
                                     .Short("TListBox").Short("flist")
                                     .Prop("Items.Strings", 1).Byte(2).Byte(5).End()
                                     .End().End();
  EXPECT_THROW(ReadButtonsFolderList(notStrings), ComponentStreamError);
  EXPECT_THROW(ReadButtonsFolderList(WriteColorDialog(ColorDialogState{})), ComponentStreamError);
  EXPECT_THROW(ReadButtonsFolderList("TPF0"), ComponentStreamError);
}

}  // namespace
}  // namespace glintex
