/*
 * Serialises a StreamComponent tree into the binary component stream: the "TPF0" signature, then
 * the root record written depth-first. Component walks a record's prefix, names, properties and
 * children. Properties and Value recurse through nested lists and collections. Small helpers
 * append type bytes, little-endian integers and length-prefixed text to one buffer. A
 * std::invalid_argument thrown part-way leaves only a discarded Writer, so no half-written stream
 * is returned.
 */
#include "project/stream/ComponentStreamWriter.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "project/stream/ExtendedFloat.h"

namespace glintex {
namespace {

class Writer {
 public:
  std::string Finish() { return std::move(out_); }

  void Component(const StreamComponent& c) {
    // The length byte of an empty class name reads as an end marker, and
    // that of a name of 240 bytes or more as a prefix byte: such records
    // always get a prefix (flags 0 when none are set).
    if (c.flags != 0 || c.className.empty() || c.className.size() >= 0xF0) {
      // The high nibble 0xF marks the prefix and the low nibble carries the flags: flags 2 with
      // child position 3 writes 0xF2, then the Int8 type byte 2 and the byte 3.
      out_ += static_cast<char>(0xF0 | (c.flags & 0x0F));
      // Only flag 2 writes a position; when none is stored it goes out as 0.
      if (c.flags & 2) Integer(c.childPosition.value_or(0));
    }
    ShortString(c.className, "class name", true);
    ShortString(c.name, "component name", true);
    Properties(c.properties);
    for (const StreamComponent& child : c.children) Component(child);
    // This zero byte ends the child list; the properties have already ended with their own.
    out_ += '\0';
  }

 private:
  void Type(StreamValueType t) { out_ += static_cast<char>(t); }

  void Bytes(std::uint64_t v, int size) {
    // Lowest byte first, keeping only the low `size` bytes: Bytes(300, 2) appends 0x2C 0x01.
    for (int i = 0; i < size; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  }

  void ShortString(const std::string& s, const char* what, bool mayBeEmpty) {
    if (s.size() > 255 || (!mayBeEmpty && s.empty())) {
      throw std::invalid_argument(std::string("a component stream cannot hold the ") + what +
                                  " \"" + s.substr(0, 40) + "\"");
    }
    out_ += static_cast<char>(s.size());
    out_ += s;
  }

  void Length(std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max()) {
      throw std::invalid_argument("a component stream cannot hold a value of 4 GB or more");
    }
    Bytes(n, 4);
  }

  void Properties(const std::vector<StreamProperty>& properties) {
    for (const StreamProperty& p : properties) {
      ShortString(p.name, "property name", false);
      Value(p.value);
    }
    // A zero byte read where a name length is expected ends the property list.
    out_ += '\0';
  }

  void Integer(std::int64_t i) {
    // 100 goes as Int8, 200 as Int16 (0xC8 0x00), -40000 as Int32. The cast to unsigned keeps the
    // two's-complement bits, so -1 is the single byte 0xFF.
    if (i >= INT8_MIN && i <= INT8_MAX) {
      Type(StreamValueType::Int8);
      Bytes(static_cast<std::uint64_t>(i), 1);
    } else if (i >= INT16_MIN && i <= INT16_MAX) {
      Type(StreamValueType::Int16);
      Bytes(static_cast<std::uint64_t>(i), 2);
    } else if (i >= INT32_MIN && i <= INT32_MAX) {
      Type(StreamValueType::Int32);
      Bytes(static_cast<std::uint64_t>(i), 4);
    } else {
      Type(StreamValueType::Int64);
      Bytes(static_cast<std::uint64_t>(i), 8);
    }
  }

  void Text(const std::string& s) {
    bool sevenBit = true;
    // One byte of 0x80 or above, as in any multi-byte UTF-8 character, selects the UTF-8 form.
    for (char c : s) sevenBit = sevenBit && static_cast<unsigned char>(c) < 0x80;
    if (sevenBit && s.size() < 256) {
      Type(StreamValueType::String);
      out_ += static_cast<char>(s.size());
    } else {
      Type(sevenBit ? StreamValueType::LString : StreamValueType::Utf8String);
      Length(s.size());
    }
    out_ += s;
  }

  void Float(const StreamFloat& f) {
    if (f.form == StreamValueType::Single) {
      Type(StreamValueType::Single);
      // Single holds only float precision, so the double is narrowed before its four bytes are
      // taken.
      const auto single = static_cast<float>(f.value);
      std::uint32_t bits = 0;
      std::memcpy(&bits, &single, sizeof bits);
      Bytes(bits, 4);
    } else if (f.form == StreamValueType::Date) {
      Type(StreamValueType::Date);
      std::uint64_t bits = 0;
      std::memcpy(&bits, &f.value, sizeof bits);
      Bytes(bits, 8);
    } else {
      Type(StreamValueType::Extended);
      // Every double converts exactly, so reading the value back as Extended gives the same
      // double.
      const ExtendedBytes b = DoubleToExtended(f.value);
      out_.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
  }

  void Value(const StreamValue& value) {
    struct Visit {
      Writer& w;
      void operator()(const StreamNil&) { w.Type(StreamValueType::Nil); }
      void operator()(bool b) { w.Type(b ? StreamValueType::True : StreamValueType::False); }
      void operator()(std::int64_t i) { w.Integer(i); }
      void operator()(const std::string& s) { w.Text(s); }
      void operator()(const StreamIdent& id) {
        w.Type(StreamValueType::Ident);
        w.ShortString(id.name, "identifier", true);
      }
      void operator()(const StreamSet& set) {
        w.Type(StreamValueType::Set);
        for (const std::string& m : set.members) w.ShortString(m, "set member", false);
        w.out_ += '\0';
      }
      void operator()(const StreamBinary& bin) {
        w.Type(StreamValueType::Binary);
        w.Length(bin.bytes.size());
        w.out_ += bin.bytes;
      }
      void operator()(const StreamFloat& f) { w.Float(f); }
      void operator()(const StreamCurrency& c) {
        w.Type(StreamValueType::Currency);
        // The scaled integer goes out raw: 1.5 is stored as 15000.
        w.Bytes(static_cast<std::uint64_t>(c.scaled), 8);
      }
      void operator()(const StreamList& list) {
        w.Type(StreamValueType::List);
        for (const StreamValue& item : list.items) w.Value(item);
        w.out_ += '\0';
      }
      void operator()(const StreamCollection& collection) {
        w.Type(StreamValueType::Collection);
        for (const StreamCollectionItem& item : collection.items) {
          // An item's index, when present, is a bare integer value in front of the item's List
          // type byte. Each item's properties end with their own zero byte, and the collection
          // ends with the final one.
          if (item.index) w.Integer(*item.index);
          w.Type(StreamValueType::List);
          w.Properties(item.properties);
        }
        w.out_ += '\0';
      }
    };
    std::visit(Visit{*this}, value.v);
  }

  std::string out_ = "TPF0";
};

}  // namespace

std::string WriteComponentStream(const StreamComponent& component) {
  Writer w;
  w.Component(component);
  return w.Finish();
}

}  // namespace glintex
