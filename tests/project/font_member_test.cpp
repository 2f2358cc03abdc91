// The font members "FontFileA.dat" / "FontFileB.dat".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StreamBytes.h"
#include "picture/Font.h"
#include "project/glx/FontMember.h"
#include "project/glx/ProjectMemberError.h"
#include "project/stream/ComponentStreamReader.h"
#include "project/stream/FontCharsets.h"

namespace glintex {
namespace {

using glintex::testing::StreamBytes;

// Pins every byte for a default Font, whose style is written as an empty set; the component name
// is whatever the caller passes.
TEST(FontMemberTest, WritesTheDefaultFontByteForByte) {
  const std::string expected = StreamBytes()
                                   .Signature()
                                   .Short("TFontDialog").Short("FontDialognormal")
                                   .Prop("Font.Charset", 7).Short("DEFAULT_CHARSET")
                                   .Prop("Font.Color", 7).Short("clBlack")
                                   .Prop("Font.Height", 2).Byte(0xF5)  // -11
                                   .Prop("Font.Name", 6).Short("MS Sans Serif")
                                   .Prop("Font.Style", 11).End()
                                   .Prop("MinFontSize", 2).Byte(0)
                                   .Prop("MaxFontSize", 2).Byte(0)
                                   .End()
                                   .End();
  EXPECT_EQ(WriteFontMember(Font{}, "FontDialognormal"), expected);
}

// Each font differs from the default in a different way, so together the fonts cover names,
// numbers, sizes and style flags.
TEST(FontMemberTest, EveryFontReadsBackAsWritten) {
  std::vector<Font> fonts(5);
  fonts[0].bold = fonts[0].italic = true;
  fonts[0].color = 0x800000;  // clNavy
  fonts[1].underline = fonts[1].strikeOut = true;
  fonts[1].color = 0x123456;  // no name: stored as a number
  // 40000 does not fit in two bytes, so the longer integer form is used.
  fonts[1].height = 40000;    // needs the 4-byte form
  fonts[2].name = "Dej\xC3\xA0vu Sans";
  fonts[2].charset = 238;  // EASTEUROPE_CHARSET
  fonts[3].charset = 100;  // no identifier: a number
  fonts[3].height = 0;
  fonts[4].name = "";
  fonts[4].color = 0xFFFFFF;
  for (const Font& font : fonts) {
    // back starts with a value different from the font in every field, so any property that
    // ApplyTo leaves unset makes the comparison fail.
    Font back;
    back.name = "other";
    back.height = -30;
    back.bold = back.italic = back.underline = back.strikeOut = true;
    back.color = 0x0000FF;
    back.charset = 2;
    ReadFontMember(WriteFontMember(font, "FontDialogOver")).ApplyTo(back);
    EXPECT_EQ(back, font) << font.name << " " << font.height;
  }
  // Reads the raw stream to see how a colour without a name and the style set were stored.
  const StreamComponent c = ReadComponentStream(WriteFontMember(fonts[1], "FontDialogOver"));
  EXPECT_EQ(c.name, "FontDialogOver");
  EXPECT_EQ(c.FindInteger("Font.Color"), 0x123456);
  // The set lists the flags in the order underline, then strike-out.
  EXPECT_EQ(c.Find("Font.Style")->As<StreamSet>()->members,
            (std::vector<std::string>{"fsUnderline", "fsStrikeOut"}));
  EXPECT_EQ(ReadComponentStream(WriteFontMember(fonts[3], "x")).FindInteger("Font.Charset"), 100);
}

// A stream with more properties than the writer produces: properties the font does not use are
// skipped without error.
TEST(FontMemberTest, ReadsThePlatformsFullFormAndKeepsWhatIsMissing) {
  const std::string full = StreamBytes()
                               .Signature()
                               .Short("TFontDialog").Short("FontDialognormal")
                               .Prop("Font.Charset", 3).Le(204, 2)  // RUSSIAN_CHARSET as a number
                               .Prop("Font.Color", 7).Short("clWindowText")
                               .Prop("Font.Height", 3).Le(static_cast<std::uint16_t>(-300), 2)
                               .Prop("Font.Name", 12).Le(5, 4).Raw("Arial")
                               .Prop("Font.Pitch", 7).Short("fpVariable")
                               .Prop("Font.Style", 11).Short("fsItalic").Short("FSBOLD").End()
                               .Prop("MinFontSize", 2).Byte(0)
                               .Prop("MaxFontSize", 2).Byte(0)
                               .Prop("Options", 11).Short("fdEffects").Short("fdApplyButton").End()
                               .Prop("OnApply", 7).Short("FontDialognormalApply")
                               .Prop("Left", 3).Le(472, 2)
                               .Prop("Top", 2).Byte(65)
                               .End()
                               .End();
  Font font;
  font.underline = true;
  ReadFontMember(full).ApplyTo(font);
  EXPECT_EQ(font.charset, 204);
  EXPECT_EQ(font.color, kColorWindowText);
  EXPECT_EQ(font.height, -300);
  EXPECT_EQ(font.name, "Arial");
  EXPECT_TRUE(font.bold && font.italic);
  // Underline was set before reading and is cleared, because the stored style replaces all four
  // flags.
  EXPECT_FALSE(font.underline);  // a stored style sets all four flags

  // A stream holding only a name changes the name and nothing else.
  const std::string nameOnly = StreamBytes()
                                   .Signature()
                                   .Short("TFontDialog").Short("FontDialogOver")
                                   .Prop("Font.Name", 6).Short("Verdana")
                                   .End()
                                   .End();
  Font kept;
  kept.bold = true;
  kept.color = 0x00FF00;
  kept.height = -20;
  ReadFontMember(nameOnly).ApplyTo(kept);
  // The expected font is the preset copied with only the name changed, so every other preset field
  // must survive.
  Font expected = kept;
  expected.name = "Verdana";
  EXPECT_EQ(kept, expected);
}

// Values of the wrong kind or out of range are dropped one by one, which leaves FontProperties
// empty, while a wrong component class or a cut stream throws.
TEST(FontMemberTest, UnusableValuesAreSkippedAndForeignStreamsRefused) {
  const std::string odd = StreamBytes()
                              .Signature()
                              .Short("TFontDialog").Short("FontDialognormal")
                              .Prop("Font.Charset", 3).Le(300, 2)       // beyond 0..255
                              .Prop("Font.Color", 7).Short("clNone")    // names no colour
                              .Prop("Font.Height", 6).Short("-11")      // not a number
                              .Prop("Font.Name", 2).Byte(5)             // not a text
                              .Prop("Font.Style", 7).Short("fsBold")    // not a set
                              .End()
                              .End();
  EXPECT_EQ(ReadFontMember(odd), FontProperties{});
  // An unknown charset identifier and this colour value are skipped in the same way.
  const std::string otherCharsets = StreamBytes()
                                        .Signature()
                                        .Short("TFontDialog").Short("f")
                                        .Prop("Font.Charset", 7).Short("KLINGON_CHARSET")
                                        .Prop("Font.Color", 4).Le(0x01000000, 4)
                                        .End()
                                        .End();
  EXPECT_EQ(ReadFontMember(otherCharsets), FontProperties{});

  const std::string listView =
      StreamBytes().Signature().Short("TListView").Short("navilist").End().End();
  // The stream itself is readable, but a TListView is not a font member.
  EXPECT_THROW(ReadFontMember(listView), ProjectMemberError);
  const std::string good = WriteFontMember(Font{}, "FontDialognormal");
  // Cutting three bytes off the end breaks the stream, so the error comes from the stream reader.
  EXPECT_THROW(ReadFontMember(good.substr(0, good.size() - 3)), ComponentStreamError);
}

TEST(FontCharsetsTest, IdentifiersMapBothWays) {
  EXPECT_EQ(CharsetFromIdent("ANSI_CHARSET"), 0);
  // Lowercase input is found, so identifiers are matched without regard to case.
  EXPECT_EQ(CharsetFromIdent("default_charset"), 1);
  EXPECT_EQ(CharsetFromIdent("SYMBOL_CHARSET"), 2);
  EXPECT_EQ(CharsetFromIdent("OEM_CHARSET"), 255);
  EXPECT_EQ(CharsetFromIdent("CHARSET"), std::nullopt);
  // Every charset that has an identifier must map back to the same number.
  for (int charset = 0; charset <= 255; ++charset) {
    if (const auto ident = IdentFromCharset(charset)) {
      EXPECT_EQ(CharsetFromIdent(*ident), charset);
    }
  }
  EXPECT_EQ(IdentFromCharset(204), "RUSSIAN_CHARSET");
  EXPECT_EQ(IdentFromCharset(3), std::nullopt);
}

}  // namespace
}  // namespace glintex
