/*
 * Checks WriteComponentStream and ReadComponentStream as a pair. For each value form, the written
 * bytes must equal a stream built by hand with StreamBytes and must read back into an equal
 * StreamComponent. Further tests feed the reader hand-made streams with every value type, cut-off
 * and damaged bytes, and deep nesting, and expect ComponentStreamError, with a given message
 * fragment where one is named. The writer must refuse names and identifiers the format cannot
 * hold, throwing std::invalid_argument. OneProperty and WithProperty give the byte and object
 * forms of one component "T" named "n" with a single property "P", so each case only states the
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StreamBytes.h"
#include "project/stream/ComponentStreamReader.h"
#include "project/stream/ComponentStreamWriter.h"

namespace glintex {
namespace {

using glintex::testing::StreamBytes;

// The stream of a component "T" named "n" holding one property "P".
std::string OneProperty(const std::string& valueBytes) {
  // After the value, the first End closes the property list and the second closes the empty child
  // list.
  return StreamBytes().Signature().Short("T").Short("n").Short("P").Raw(valueBytes).End().End();
}

// Every other member stays default-constructed, which is what reading OneProperty's bytes must
// produce.
StreamComponent WithProperty(StreamValue value) {
  StreamComponent c;
  c.className = "T";
  c.name = "n";
  c.properties.push_back({"P", std::move(value)});
  return c;
}

// One value and the exact bytes the writer must emit for it: type byte, then payload.
struct ExactCase {
  const char* what;
  StreamValue value;
  std::string bytes;
};

TEST(ComponentStreamTest, WriterPicksTheNarrowestFormsByteForByte) {
  using B = StreamBytes;
  const std::string eAcute = "\xC3\xA9";
  // Boundaries pick the form: -128 still fits type 2, while 200 and -129 need type 3 (-129 is
  // 0xFF7F, stored low byte first). INT32_MIN-1 needs eight bytes. Text up to 255 bytes takes type
  // 6 with a length byte and 256 moves to type 12. Non-ASCII text takes type 20 however short it
  // is.
  const std::vector<ExactCase> cases = {
      {"int8", StreamValue::Integer(5), B().Byte(2).Byte(5)},
      {"int8 negative", StreamValue::Integer(-128), B().Byte(2).Byte(0x80)},
      {"int16", StreamValue::Integer(200), B().Byte(3).Le(200, 2)},
      {"int16 negative", StreamValue::Integer(-129), B().Byte(3).Byte(0x7F).Byte(0xFF)},
      {"int32", StreamValue::Integer(12615680), B().Byte(4).Le(12615680, 4)},
      {"int32 lowest", StreamValue::Integer(INT32_MIN), B().Byte(4).Le(0x80000000u, 4)},
      {"int64", StreamValue::Integer(std::int64_t{1} << 40), B().Byte(19).Le(std::uint64_t{1} << 40, 8)},
      {"int64 negative", StreamValue::Integer(std::int64_t{INT32_MIN} - 1),
       B().Byte(19).Le(0xFFFFFFFF7FFFFFFFu, 8)},
      {"short string", StreamValue::Text("abc"), B().Byte(6).Short("abc")},
      {"empty string", StreamValue::Text(""), B().Byte(6).Byte(0)},
      {"255 bytes", StreamValue::Text(std::string(255, 'x')), B().Byte(6).Short(std::string(255, 'x'))},
      {"256 bytes", StreamValue::Text(std::string(256, 'x')),
       B().Byte(12).Le(256, 4).Raw(std::string(256, 'x'))},
      {"non-ASCII", StreamValue::Text(eAcute), B().Byte(20).Le(2, 4).Raw(eAcute)},
      {"identifier", StreamValue::Ident("clNavy"), B().Byte(7).Short("clNavy")},
      {"false", StreamValue::Boolean(false), B().Byte(8)},
      {"true", StreamValue::Boolean(true), B().Byte(9)},
      {"nil", StreamValue{StreamNil{}}, B().Byte(13)},
      {"set", StreamValue::Set({"fsBold", "fsItalic"}), B().Byte(11).Short("fsBold").Short("fsItalic").End()},
      {"empty set", StreamValue::Set({}), B().Byte(11).End()},
      {"binary", StreamValue::Binary(std::string("\0\xFFz", 3)),
       B().Byte(10).Le(3, 4).Raw(std::string("\0\xFFz", 3))},
      {"list", StreamValue::Strings({"a", "b"}), B().Byte(1).Byte(6).Short("a").Byte(6).Short("b").End()},
      {"collection",
       StreamValue{StreamCollection{{StreamCollectionItem{
           std::nullopt, {{"Caption", StreamValue::Text("URL")}, {"Width", StreamValue::Integer(150)}}}}}},
       B().Byte(14).Byte(1).Short("Caption").Byte(6).Short("URL").Short("Width").Byte(3).Le(150, 2).End().End()},
  };
  for (const ExactCase& c : cases) {
    const std::string written = WriteComponentStream(WithProperty(c.value));
    EXPECT_EQ(written, OneProperty(c.bytes)) << c.what;
    // Checking both directions catches a writer and reader that agree with each other on a wrong
    // layout.
    EXPECT_EQ(ReadComponentStream(written), WithProperty(c.value)) << c.what;
  }
}

TEST(ComponentStreamTest, ReaderAcceptsEveryValueTypeAndThePrefixByte) {
  // 0xF2 starts the prefix: flags 2, then an int8 child position 3. Ext is ten bytes, mantissa
  // then exponent; 0x3FFF is the bias, so the value is binary 1.1, that is 1.5.
  const std::string stream =
      StreamBytes()
          .Signature()
          .Byte(0xF2).Byte(2).Byte(3)  // prefix: a child position (3) follows
          .Short("TListView").Short("navilist")
          .Prop("Ext", 5).Le(0xC000000000000000u, 8).Le(0x3FFF, 2)  // 1.5
          .Prop("Sgl", 15).Le(0x3FC00000, 4)                          // 1.5f
          .Prop("Cur", 16).Le(12345, 8)                               // 1.2345
          .Prop("Dat", 17).Le(0x4000000000000000u, 8)                 // 2.0
          .Prop("Wide", 18).Le(2, 4).Raw(std::string("\xE9\0\xAC\x20", 4))
          .Prop("Long", 12).Le(4, 4).Raw("Fran")
          .Prop("Ansi", 6).Short("caf\xE9")                           // Windows-1252
          .Prop("Utf8", 20).Le(2, 4).Raw("\xC3\xA9")
          .Prop("Big", 19).Le(0xFFFFFFFFFFFFFFFFu, 8)
          .Prop("Nil", 13)
          .Prop("Columns", 14)
              .Byte(2).Byte(7).Byte(1).Short("Width").Byte(2).Byte(50).End()  // item with index 7
              .Byte(1).End()                                                  // empty item
              .End()
          .Prop("Nested", 1).Byte(1).Byte(2).Byte(1).End().Byte(9).End()
          .End()
          .Short("TLabel").Short("child").End().End()  // one child component
          .End();
  const StreamComponent c = ReadComponentStream(stream);
  EXPECT_EQ(c.className, "TListView");
  EXPECT_EQ(c.name, "navilist");
  EXPECT_EQ(c.flags, 2);
  EXPECT_EQ(c.childPosition, 3);
  // Assumes the property exists and holds a StreamFloat; Find or As returning null would crash
  // here.
  auto floatOf = [&](const char* name) { return c.Find(name)->As<StreamFloat>()->value; };
  EXPECT_EQ(floatOf("Ext"), 1.5);
  EXPECT_EQ(c.Find("Ext")->As<StreamFloat>()->form, StreamValueType::Extended);
  EXPECT_EQ(floatOf("Sgl"), 1.5);
  // The stream spells it "Dat", so the lookup shows case is ignored.
  EXPECT_EQ(floatOf("dat"), 2.0);  // names compare without case
  EXPECT_EQ(c.Find("Cur")->As<StreamCurrency>()->scaled, 12345);
  // The two little-endian UTF-16 units of "Wide" come back as UTF-8, as does the Windows-1252 byte
  // 0xE9 of "Ansi".
  EXPECT_EQ(c.FindText("Wide"), "\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(c.FindText("Long"), "Fran");
  EXPECT_EQ(c.FindText("Ansi"), "caf\xC3\xA9");
  EXPECT_EQ(c.FindText("Utf8"), "\xC3\xA9");
  // Eight 0xFF bytes read as a signed 64-bit value.
  EXPECT_EQ(c.FindInteger("Big"), -1);
  EXPECT_NE(c.Find("Nil")->As<StreamNil>(), nullptr);
  const auto* columns = c.Find("Columns")->As<StreamCollection>();
  ASSERT_EQ(columns->items.size(), 2u);
  // The first item was written with type 2 and value 7 before its list marker, which gives its
  // index.
  EXPECT_EQ(columns->items[0].index, 7);
  EXPECT_EQ(columns->items[0].properties[0].value, StreamValue::Integer(50));
  EXPECT_TRUE(columns->items[1].properties.empty());
  // Nested holds an inner list with one int8 and then the type-9 true value, so two items.
  const auto* nested = c.Find("Nested")->As<StreamList>();
  ASSERT_EQ(nested->items.size(), 2u);
  EXPECT_EQ(nested->items[1], StreamValue::Boolean(true));
  ASSERT_EQ(c.children.size(), 1u);
  EXPECT_EQ(c.children[0].name, "child");
  EXPECT_EQ(c.Find("Missing"), nullptr);
  // FindInteger gives nothing for text instead of converting it.
  EXPECT_FALSE(c.FindInteger("Long").has_value());  // wrong kind

  // What was read writes back and reads the same again.
  EXPECT_EQ(ReadComponentStream(WriteComponentStream(c)), c);
}

// EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is checked as well; the range runs from
// a denormal to infinity.
TEST(ComponentStreamTest, ExtendedFloatsSurviveWriting) {
  for (double v : {0.0, -0.0, 1.0, -2.5, 1e300, 4.9e-324, 3.141592653589793, HUGE_VAL}) {
    const StreamComponent c = WithProperty(StreamValue{StreamFloat{StreamValueType::Extended, v}});
    const double back = ReadComponentStream(WriteComponentStream(c)).Find("P")->As<StreamFloat>()->value;
    EXPECT_EQ(back, v);
    EXPECT_EQ(std::signbit(back), std::signbit(v));
  }
  const StreamComponent nan = WithProperty(StreamValue{StreamFloat{StreamValueType::Extended, NAN}});
  // NaN never equals itself, so only its kind is checked.
  EXPECT_TRUE(std::isnan(ReadComponentStream(WriteComponentStream(nan)).Find("P")->As<StreamFloat>()->value));
}

TEST(ComponentStreamTest, EveryTruncationIsAnError) {
  // The 300-byte string takes the long form and the UTF-8 string takes type 20. With a set, binary
  // data, an extended float and a child holding an int32, the cuts land inside every kind of
  // length field and payload.
  StreamComponent c = WithProperty(StreamValue::Strings({"one", std::string(300, 'x'), "\xC3\xA9"}));
  c.properties.push_back({"Options", StreamValue::Set({"cdFullOpen"})});
  c.properties.push_back({"Data", StreamValue::Binary("abc")});
  c.properties.push_back({"Ext", StreamValue{StreamFloat{StreamValueType::Extended, 2.0}}});
  c.children.push_back(WithProperty(StreamValue::Integer(100000)));
  const std::string full = WriteComponentStream(c);
  ASSERT_EQ(ReadComponentStream(full), c);
  // Every proper prefix, from empty up to one byte short, must throw rather than return a partial
  // component.
  for (std::size_t n = 0; n < full.size(); ++n) {
    EXPECT_THROW(ReadComponentStream(full.substr(0, n)), ComponentStreamError) << "length " << n;
  }
}

TEST(ComponentStreamTest, DamagedStreamsGiveClearErrors) {
  using B = StreamBytes;
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const std::string head = B().Signature().Short("T").Short("n");
  // Type 21 is the first value after the known ones. The lengths 0xFFFFFFFF and 0x7FFFFFFF claim
  // far more data than follows. A collection item must start with a list marker (1) or an index
  // (type 2 int); here type 6 comes instead.
  const std::vector<Case> cases = {
      {"no signature", "TPF1\x01T\x01n\0\0", "signature"},
      {"empty", "", "signature"},
      {"unknown type", head + B().Prop("P", 21).End().End().str(), "unknown value type 21"},
      {"type 255", head + B().Prop("P", 255).End().End().str(), "unknown value type 255"},
      {"end marker as value", head + B().Prop("P", 0).End().End().str(), "list ends"},
      {"binary past the end", head + B().Prop("P", 10).Le(0xFFFFFFFF, 4).Raw("abc").str(), "ends too early"},
      {"wide string past the end", head + B().Prop("P", 18).Le(0x7FFFFFFF, 4).str(), "ends too early"},
      {"long string past the end", head + B().Prop("P", 12).Le(5, 4).Raw("abcd").str(), "ends too early"},
      {"short string past the end", head + B().Prop("P", 6).Byte(9).Raw("abc").str(), "ends too early"},
      {"collection item without list marker", head + B().Prop("P", 14).Byte(6).End().str(),
       "list marker"},
      {"prefix with bad child position", B().Signature().Byte(0xF2).Byte(6).Short("x").str(),
       "integer was expected"},
  };
  for (const Case& c : cases) {
    // The read must throw ComponentStreamError whose message contains the fragment; any other
    // exception escapes and fails the test.
    try {
      ReadComponentStream(c.bytes);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ComponentStreamError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(ComponentStreamTest, NestingIsCappedNeverOverflowingTheStack) {
  // depth list markers (type 1) inside property P, closed by depth end bytes.
  auto nestedLists = [](int depth) {
    StreamBytes b;
    b.Signature().Short("T").Short("n").Short("P");
    for (int i = 0; i < depth; ++i) b.Byte(1);
    for (int i = 0; i < depth; ++i) b.End();
    return b.End().End().str();
  };
  // One level under kMaxStreamDepth reads; above it, even a million levels gives an error instead
  // of reading on.
  EXPECT_NO_THROW(ReadComponentStream(nestedLists(kMaxStreamDepth - 1)));
  EXPECT_THROW(ReadComponentStream(nestedLists(kMaxStreamDepth + 1)), ComponentStreamError);
  EXPECT_THROW(ReadComponentStream(nestedLists(1000000)), ComponentStreamError);

  // Deeply nested child components are capped the same way.
  StreamBytes children;
  children.Signature();
  // Each component has an empty property list and its child list opens with the next one, so
  // nesting grows to 10000 with nothing closed.
  for (int i = 0; i < 10000; ++i) children.Short("T").Short("n").End();
  EXPECT_THROW(ReadComponentStream(children.str()), ComponentStreamError);
}

TEST(ComponentStreamTest, WriterRefusesWhatTheFormatCannotHold) {
  // A 256-byte identifier cannot fit in one length byte.
  EXPECT_THROW(WriteComponentStream(WithProperty(StreamValue::Ident(std::string(256, 'a')))),
               std::invalid_argument);
  // An empty set element or property name would write a 0 length byte, which reads as the end of
  // the set or of the property list.
  EXPECT_THROW(WriteComponentStream(WithProperty(StreamValue::Set({""}))), std::invalid_argument);
  StreamComponent unnamed = WithProperty(StreamValue::Integer(1));
  unnamed.properties[0].name.clear();
  EXPECT_THROW(WriteComponentStream(unnamed), std::invalid_argument);
  // A child with an empty class name, whose length byte looks like the end
  // of the children, gets a prefix byte.
  StreamComponent parent = WithProperty(StreamValue::Integer(1));
  // Default child with an empty class name, followed by a normal child; both must survive the
  // round trip.
  parent.children.emplace_back();
  parent.children.push_back(WithProperty(StreamValue::Integer(2)));
  EXPECT_EQ(ReadComponentStream(WriteComponentStream(parent)), parent);
  // So does a class name whose length byte looks like a prefix byte.
  StreamComponent longClass = WithProperty(StreamValue::Integer(1));
  // 250 is 0xFA, in the same high range as the 0xF2 prefix byte.
  longClass.className = std::string(250, 'C');
  EXPECT_EQ(ReadComponentStream(WriteComponentStream(longClass)), longClass);
}

}  // namespace
}  // namespace glintex
