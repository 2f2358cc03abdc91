#pragma once
// Builds component-stream bytes by hand in tests, so that expected streams
// read like their layout: type byte, then payload.
#include <cstdint>
#include <string>
#include <string_view>

namespace glintex::testing {

class StreamBytes {
 public:
  StreamBytes& Byte(int b) {
    s_ += static_cast<char>(b & 0xFF);
    return *this;
  }
  // Little-endian integer of `size` bytes.
  StreamBytes& Le(std::uint64_t v, int size) {
    for (int i = 0; i < size; ++i) Byte(static_cast<int>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  StreamBytes& Raw(std::string_view bytes) {
    s_ += bytes;
    return *this;
  }
  // One length byte, then the bytes.
  StreamBytes& Short(std::string_view text) {
    Byte(static_cast<int>(text.size()));
    return Raw(text);
  }
  StreamBytes& Signature() { return Raw("TPF0"); }
  // A property name followed by a value of the given type byte.
  StreamBytes& Prop(std::string_view name, int type) { return Short(name).Byte(type); }
  StreamBytes& End() { return Byte(0); }

  const std::string& str() const { return s_; }
  operator std::string() const { return s_; }

 private:
  std::string s_;
};

}  // namespace glintex::testing
