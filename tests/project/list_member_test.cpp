// The list member "listfile.dat".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StreamBytes.h"
#include "project/glx/ItemsData.h"
#include "project/glx/ListMember.h"
#include "project/glx/ProjectMemberError.h"
#include "project/stream/ComponentStreamReader.h"

namespace glintex {
namespace {

using glintex::testing::StreamBytes;

// The four columns with their widths, used where a test needs a full column set.
const std::vector<ListColumn> kColumns = {
    {"Caption", 150}, {"URL", 260}, {"Target", 100}, {"Alt", 100}};

TEST(ListMemberTest, ColumnsAndEntriesReadBackAsWritten) {
  const std::vector<NavItem> entries = {{"One", "http://a/", "_self", "first"},
                                         {"Two", "", "", ""}};
  // Two translated columns against four-field entries show that the columns are stored apart from
  // what the entries hold.
  const std::vector<ListColumn> translated = {{"Napis", 150}, {"Povezava \xC5\xA1", 260}};
  const ListMemberValues back = ReadListMember(WriteListMember(translated, entries));
  EXPECT_EQ(back.columns, translated);
  EXPECT_EQ(back.entries, entries);

  // Parsed with the generic component reader, the member is a TListView named navilist. It holds
  // exactly Columns, then Items.Data, the latter binary and byte-equal to WriteItemsData.
  const StreamComponent c = ReadComponentStream(WriteListMember(kColumns, entries));
  EXPECT_EQ(c.className, "TListView");
  EXPECT_EQ(c.name, "navilist");
  ASSERT_EQ(c.properties.size(), 2u);
  EXPECT_EQ(c.properties[0].name, "Columns");
  EXPECT_EQ(c.properties[1].name, "Items.Data");
  EXPECT_EQ(c.properties[1].value.As<StreamBinary>()->bytes, WriteItemsData(entries));
}

TEST(ListMemberTest, AnEmptyListLeavesItsDataOut) {
  // With no entries the Items.Data property is left out altogether; reading treats its absence as
  // an empty list and keeps the columns.
  const std::string stream = WriteListMember(kColumns, {});
  EXPECT_EQ(ReadComponentStream(stream).Find("Items.Data"), nullptr);
  const ListMemberValues back = ReadListMember(stream);
  EXPECT_TRUE(back.entries.empty());
  EXPECT_EQ(back.columns, kColumns);
}

// Built the way the platform itself stores the view, with many properties in varied value forms
// that the reader has to step over; only Columns and Items.Data are taken.
TEST(ListMemberTest, ReadsThePlatformsFullForm) {
  const std::string items = WriteItemsData({{"Home", "http://h/", "_top", "alt"}});
  // The second column gives its caption with a 4-byte length and non-ASCII text. It also has
  // Alignment, AutoSize and MaxWidth, but no Width.
  const std::string stream =
      StreamBytes()
          .Signature()
          .Short("TListView").Short("navilist")
          .Prop("Left", 2).Byte(8)
          .Prop("Top", 2).Byte(24)
          .Prop("Width", 3).Le(457, 2)
          .Prop("Height", 3).Le(217, 2)
          .Prop("Columns", 14)
              .Byte(1)
                  .Prop("Caption", 6).Short("Caption")
                  .Prop("Width", 3).Le(150, 2)
              .End()
              .Byte(1)
                  .Prop("Alignment", 7).Short("taCenter")
                  .Prop("AutoSize", 9)
                  .Prop("Caption", 20).Le(4, 4).Raw("\xC5\xA0" "ef")
                  .Prop("MaxWidth", 2).Byte(0)
              .End()
          .End()
          .Prop("ColumnClick", 8)
          .Prop("GridLines", 9)
          .Prop("HideSelection", 8)
          .Prop("HotTrack", 9)
          .Prop("HotTrackStyles", 11).Short("htHandPoint").End()
          .Prop("Items.Data", 10).Le(items.size(), 4).Raw(items)
          .Prop("ReadOnly", 9)
          .Prop("RowSelect", 9)
          .Prop("TabOrder", 2).Byte(0)
          .Prop("ViewStyle", 7).Short("vsReport")
          .Prop("Font.Height", 2).Byte(0xF5)
          .Prop("Hint", 18).Le(1, 4).Raw(std::string("x\0", 2))
          .Prop("Scale", 5).Le(0x8000000000000000u, 8).Le(0x3FFF, 2)
          .Prop("PopupMenu", 13)
          .Prop("Constraints.MinWidth", 19).Le(0, 8)
          .Prop("OnDblClick", 7).Short("navilistDblClick")
          .End()
          .End();
  const ListMemberValues values = ReadListMember(stream);
  EXPECT_EQ(values.entries, (std::vector<NavItem>{{"Home", "http://h/", "_top", "alt"}}));
  // A column without Width takes ListColumn::kDefaultWidth, and its other properties leave no
  // trace.
  EXPECT_EQ(values.columns,
            (std::vector<ListColumn>{{"Caption", 150},
                                      {"\xC5\xA0" "ef", ListColumn::kDefaultWidth}}));
}

TEST(ListMemberTest, ForeignOrDamagedStreamsAreRefusedButOddColumnsSkipped) {
  // Wraps the given properties in a TListView named navilist with its closing markers, so each
  // case differs only in its properties.
  const auto view = [](StreamBytes props) {
    return StreamBytes()
        .Signature()
        .Short("TListView").Short("navilist")
        .Raw(props.str())
        .End()
        .End()
        .str();
  };
  // Items.Data stored as a text value rather than binary is refused.
  EXPECT_THROW(ReadListMember(view(StreamBytes().Prop("Items.Data", 6).Short("text"))),
               ProjectMemberError);
  // Items.Data holding 4 bytes whose own size field claims 0x30 is refused as damaged list data.
  EXPECT_THROW(ReadListMember(view(StreamBytes().Prop("Items.Data", 10).Le(4, 4).Le(0x30, 4))),
               ProjectMemberError);
  // A component of another class is not a list member.
  const std::string listBox =
      StreamBytes().Signature().Short("TListBox").Short("flist").End().End();
  EXPECT_THROW(ReadListMember(listBox), ProjectMemberError);
  // A stream cut off inside the class name fails in the component reader, which throws its own
  // ComponentStreamError rather than ProjectMemberError.
  EXPECT_THROW(ReadListMember("TPF0\x09TListView"), ComponentStreamError);

  // Columns given as a small integer instead of a collection is not an error: the columns read as
  // nullopt and the entries as empty.
  const ListMemberValues odd = ReadListMember(view(StreamBytes().Prop("Columns", 2).Byte(3)));
  EXPECT_EQ(odd.columns, std::nullopt);
  EXPECT_TRUE(odd.entries.empty());
  // An empty column list also reads back as nullopt, so no columns and missing columns cannot be
  // told apart.
  EXPECT_EQ(ReadListMember(WriteListMember({}, {})).columns, std::nullopt);
  // A column whose Caption is a number and whose Width is a text keeps its place, with an empty
  // caption and the default width.
  const ListMemberValues oddColumn = ReadListMember(view(StreamBytes()
                                                             .Prop("Columns", 14)
                                                             .Byte(1)
                                                             .Prop("Caption", 2).Byte(1)
                                                             .Prop("Width", 6).Short("9")
                                                             .End()
                                                             .End()));
  EXPECT_EQ(oddColumn.columns, (std::vector<ListColumn>{{"", ListColumn::kDefaultWidth}}));
}

}  // namespace
}  // namespace glintex
