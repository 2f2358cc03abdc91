/*
 * Decodes a binary component stream into a tree of StreamComponent values. The Reader holds a view
 * of the bytes and one position that every read advances. Each read goes through Need, so running
 * past the end throws ComponentStreamError with the byte offset instead of reading out of range.
 * After the four-byte signature it reads the root component. Depth is passed through components,
 * values and collections and checked against kMaxStreamDepth.
 */
#include "project/stream/ComponentStreamReader.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "base/TextEncoding.h"
#include "project/stream/ExtendedFloat.h"

namespace glintex {
namespace {

constexpr std::string_view kSignature = "TPF0";

class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  StreamComponent ReadRoot() {
    if (data_.substr(0, kSignature.size()) != kSignature) {
      throw ComponentStreamError("not a component stream: the signature \"TPF0\" is missing");
    }
    pos_ = kSignature.size();
    return ReadComponent(0);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw ComponentStreamError("damaged component stream at byte " + std::to_string(pos_) + ": " +
                               what);
  }

  void Need(std::uint64_t count) const {
    // Comparing with the remaining size, rather than adding count to pos_, cannot overflow even
    // for a huge declared length, and pos_ never passes data_.size().
    if (count > data_.size() - pos_) Fail("the data ends too early");
  }

  void CheckDepth(int depth) const {
    if (depth > kMaxStreamDepth) Fail("values are nested too deeply");
  }

  std::uint8_t PeekByte() const {
    Need(1);
    return static_cast<std::uint8_t>(data_[pos_]);
  }

  std::uint8_t Byte() {
    const std::uint8_t b = PeekByte();
    ++pos_;
    return b;
  }

  std::string_view Bytes(std::uint64_t count) {
    Need(count);
    const std::string_view s = data_.substr(pos_, static_cast<std::size_t>(count));
    pos_ += static_cast<std::size_t>(count);
    return s;
  }

  std::uint64_t Unsigned(int size) {
    const std::string_view b = Bytes(static_cast<std::uint64_t>(size));
    std::uint64_t v = 0;
    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[i]);
    return v;
  }

  std::int64_t Signed(int size) {
    const std::uint64_t v = Unsigned(size);
    const int unused = 64 - 8 * size;
    // Example for size 2: 0xFFFE is moved to the top 16 bits, then shifted back with the sign,
    // giving -2.
    return static_cast<std::int64_t>(v << unused) >> unused;  // sign-extend
  }

  std::string ShortString() { return std::string(Bytes(Byte())); }

  StreamComponent ReadComponent(int depth) {
    CheckDepth(depth);
    StreamComponent c;
    // A high nibble of 0xF marks a flags byte before the class name. When flag value 2 is set, a
    // child position integer follows.
    if ((PeekByte() & 0xF0) == 0xF0) {
      c.flags = static_cast<std::uint8_t>(Byte() & 0x0F);
      if (c.flags & 2) c.childPosition = ReadInteger();
    }
    c.className = ShortString();
    c.name = ShortString();
    c.properties = ReadPropertyList(depth);
    while (PeekByte() != 0) c.children.push_back(ReadComponent(depth + 1));
    // Skips the zero byte that ends the child list.
    ++pos_;
    return c;
  }

  std::int64_t ReadInteger() {
    const std::size_t at = pos_;
    switch (static_cast<StreamValueType>(Byte())) {
      case StreamValueType::Int8: return Signed(1);
      case StreamValueType::Int16: return Signed(2);
      case StreamValueType::Int32: return Signed(4);
      case StreamValueType::Int64: return Signed(8);
      default:
        // The position returns to the type byte, so the error reports where the bad value starts.
        pos_ = at;
        Fail("an integer was expected");
    }
  }

  std::vector<StreamProperty> ReadPropertyList(int depth) {
    std::vector<StreamProperty> properties;
    while (PeekByte() != 0) {
      std::string name = ShortString();
      // Each property value is one level deeper than its component, so deep nesting inside
      // properties is also limited.
      properties.push_back({std::move(name), ReadValue(depth + 1)});
    }
    ++pos_;
    return properties;
  }

  StreamCollection ReadCollectionBody(int depth) {
    StreamCollection collection;
    while (PeekByte() != 0) {
      StreamCollectionItem item;
      const auto type = static_cast<StreamValueType>(PeekByte());
      // An item may begin with an 8-, 16- or 32-bit index integer before its list marker.
      if (type == StreamValueType::Int8 || type == StreamValueType::Int16 ||
          type == StreamValueType::Int32) {
        item.index = ReadInteger();
      }
      if (Byte() != static_cast<std::uint8_t>(StreamValueType::List)) {
        // Steps back so the error points at the byte that is not a list marker.
        --pos_;
        Fail("a collection item must begin with a list marker");
      }
      item.properties = ReadPropertyList(depth);
      collection.items.push_back(std::move(item));
    }
    ++pos_;
    return collection;
  }

  StreamValue ReadValue(int depth) {
    CheckDepth(depth);
    const std::size_t at = pos_;
    const std::uint8_t typeByte = Byte();
    switch (static_cast<StreamValueType>(typeByte)) {
      case StreamValueType::List: {
        StreamList list;
        while (PeekByte() != 0) list.items.push_back(ReadValue(depth + 1));
        ++pos_;
        return {std::move(list)};
      }
      case StreamValueType::Int8: return StreamValue::Integer(Signed(1));
      case StreamValueType::Int16: return StreamValue::Integer(Signed(2));
      case StreamValueType::Int32: return StreamValue::Integer(Signed(4));
      case StreamValueType::Int64: return StreamValue::Integer(Signed(8));
      case StreamValueType::Extended: {
        ExtendedBytes b{};
        // The raw bytes are copied into a fixed-size array, and ExtendedToDouble converts them to
        // a double.
        const std::string_view raw = Bytes(b.size());
        std::memcpy(b.data(), raw.data(), b.size());
        return {StreamFloat{StreamValueType::Extended, ExtendedToDouble(b)}};
      }
      case StreamValueType::Single: {
        // Single and Date read little-endian bits and reinterpret them with memcpy as a float and
        // a double.
        const auto bits = static_cast<std::uint32_t>(Unsigned(4));
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        return {StreamFloat{StreamValueType::Single, f}};
      }
      case StreamValueType::Date: {
        const std::uint64_t bits = Unsigned(8);
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return {StreamFloat{StreamValueType::Date, d}};
      }
      case StreamValueType::Currency: return {StreamCurrency{Signed(8)}};
      // String has a one-byte length and LString a four-byte one, both decoded by
      // DecodeStoredText. Utf8String is kept as it is, and WString's length counts 16-bit units,
      // so twice as many bytes are read.
      case StreamValueType::String: return StreamValue::Text(DecodeStoredText(Bytes(Byte())));
      case StreamValueType::LString: return StreamValue::Text(DecodeStoredText(Bytes(Unsigned(4))));
      case StreamValueType::Utf8String: return StreamValue::Text(std::string(Bytes(Unsigned(4))));
      case StreamValueType::WString: return StreamValue::Text(Utf16LeToUtf8(Bytes(Unsigned(4) * 2)));
      case StreamValueType::Ident: return StreamValue::Ident(ShortString());
      case StreamValueType::False: return StreamValue::Boolean(false);
      case StreamValueType::True: return StreamValue::Boolean(true);
      case StreamValueType::Nil: return {StreamNil{}};
      case StreamValueType::Binary: return StreamValue::Binary(std::string(Bytes(Unsigned(4))));
      case StreamValueType::Set: {
        StreamSet set;
        // A set is a run of short strings ended by an empty one, that is, a zero length byte.
        for (std::string member = ShortString(); !member.empty(); member = ShortString()) {
          set.members.push_back(std::move(member));
        }
        return {std::move(set)};
      }
      case StreamValueType::Collection: return {ReadCollectionBody(depth + 1)};
      // A Null byte where a value is required means the surrounding list ended too early.
      case StreamValueType::Null:
        pos_ = at;
        Fail("a value was expected but the list ends");
    }
    // Type bytes outside the enumeration leave the switch and end here.
    pos_ = at;
    Fail("unknown value type " + std::to_string(typeByte));
  }

  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace

StreamComponent ReadComponentStream(std::string_view bytes) { return Reader(bytes).ReadRoot(); }

}  // namespace glintex
