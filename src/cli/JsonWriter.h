#pragma once
// A small streaming JSON writer for the command line's reports: objects,
// arrays, strings (escaped; invalid UTF-8 as U+FFFD), whole and decimal
// numbers, booleans, null.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace glintex::cli {

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);
  void String(std::string_view value);
  void Number(long long value);
  // The shortest decimal that reads back as `value` (4.5, 0.225, 450); a
  // value that is not finite is written as null.
  void Decimal(double value);
  void Bool(bool value);
  void Null();

  void Field(std::string_view key, std::string_view value) { Key(key); String(value); }
  void Field(std::string_view key, const std::string& value) { Key(key); String(value); }
  void Field(std::string_view key, const char* value) { Key(key); String(value); }
  void Field(std::string_view key, int value) { Key(key); Number(value); }
  void Field(std::string_view key, bool value) { Key(key); Bool(value); }

 private:
  void Open(char c);
  void Close(char c);
  void BeforeValue();

  std::ostream& out_;
  std::vector<bool> first_;  // per open container: nothing written yet
  bool afterKey_ = false;
};

}  // namespace glintex::cli
