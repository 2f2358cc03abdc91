#pragma once
// Values of a component stream (the binary form-file format: "TPF0", then one
// component record). A value is one of a small set of kinds; the stream's
// several encodings of a kind (integers of 1, 2, 4 or 8 bytes; strings with
// 1-byte, 4-byte, UTF-16 or UTF-8 lengths) all read into the same kind, and
// the writer picks the encoding.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace glintex {

// The type byte in front of every value.
enum class StreamValueType : std::uint8_t {
  Null = 0,  // ends a list
  List = 1,
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,
  String = 6,
  Ident = 7,
  False = 8,
  True = 9,
  Binary = 10,
  Set = 11,
  LString = 12,
  Nil = 13,
  Collection = 14,
  Single = 15,
  Currency = 16,
  Date = 17,
  WString = 18,
  Int64 = 19,
  Utf8String = 20,
};

struct StreamValue;
struct StreamProperty;

struct StreamNil {
  bool operator==(const StreamNil&) const = default;
};
// An enumeration value, colour name or event-handler name.
struct StreamIdent {
  std::string name;
  bool operator==(const StreamIdent&) const = default;
};
struct StreamSet {
  std::vector<std::string> members;
  bool operator==(const StreamSet&) const = default;
};
struct StreamBinary {
  std::string bytes;
  bool operator==(const StreamBinary&) const = default;
};
// Single, Extended or Date; `form` keeps which.
struct StreamFloat {
  StreamValueType form = StreamValueType::Extended;
  double value = 0;
  bool operator==(const StreamFloat&) const = default;
};
// A fixed-point amount: the value times 10000.
struct StreamCurrency {
  std::int64_t scaled = 0;
  bool operator==(const StreamCurrency&) const = default;
};
struct StreamList {
  std::vector<StreamValue> items;
  bool operator==(const StreamList&) const;
};
// Its special members are defined where StreamProperty is complete, since
// the item sits inside StreamValue, which StreamProperty holds.
struct StreamCollectionItem {
  std::optional<std::int64_t> index;  // written by some tools before the item
  std::vector<StreamProperty> properties;

  StreamCollectionItem();
  StreamCollectionItem(std::optional<std::int64_t> itemIndex, std::vector<StreamProperty> itemProperties);
  StreamCollectionItem(const StreamCollectionItem&);
  StreamCollectionItem(StreamCollectionItem&&) noexcept;
  StreamCollectionItem& operator=(const StreamCollectionItem&);
  StreamCollectionItem& operator=(StreamCollectionItem&&) noexcept;
  ~StreamCollectionItem();
  bool operator==(const StreamCollectionItem&) const;
};
struct StreamCollection {
  std::vector<StreamCollectionItem> items;
  bool operator==(const StreamCollection&) const = default;
};

struct StreamValue {
  // Text is UTF-8 whatever form it was stored in.
  using Variant = std::variant<StreamNil, bool, std::int64_t, std::string, StreamIdent, StreamSet,
                               StreamBinary, StreamFloat, StreamCurrency, StreamList, StreamCollection>;
  Variant v;

  static StreamValue Integer(std::int64_t i) { return {i}; }
  static StreamValue Text(std::string s) { return {std::move(s)}; }
  static StreamValue Ident(std::string name) { return {StreamIdent{std::move(name)}}; }
  static StreamValue Boolean(bool b) { return {b}; }
  static StreamValue Set(std::vector<std::string> members) { return {StreamSet{std::move(members)}}; }
  static StreamValue Binary(std::string bytes) { return {StreamBinary{std::move(bytes)}}; }
  static StreamValue Strings(const std::vector<std::string>& texts);

  template <typename T>
  const T* As() const {
    return std::get_if<T>(&v);
  }
  // Written out (in StreamComponent.cpp) rather than defaulted: some
  // compilers fail on defaulted comparisons of these recursive types.
  bool operator==(const StreamValue& other) const;
};

struct StreamProperty {
  std::string name;  // dotted for nested objects: "Font.Name", "Items.Strings"
  StreamValue value;
  bool operator==(const StreamProperty&) const = default;
};

}  // namespace glintex
