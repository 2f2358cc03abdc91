/*
 * Writes JSON straight to the stream and keeps little state: a stack with one "nothing written
 * yet" flag per open container, and a flag for a value that follows a key. Every value method
 * first calls BeforeValue, which writes the separating comma when one is needed. Open pushes a
 * flag and Close pops it, so Begin and End calls must pair up.
 */
#include "cli/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/TextEncoding.h"
#include "base/Utf8Codepoints.h"

namespace glintex::cli {

void JsonWriter::BeforeValue() {
  // A value right after its key gets no comma, because the key already took the comma when it was
  // written through String.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // At top level the stack is empty and no comma is ever written. Inside a container only the
  // first value skips the comma.
  if (!first_.empty()) {
    if (!first_.back()) out_ << ",";
    first_.back() = false;
  }
}

void JsonWriter::Open(char c) {
  BeforeValue();
  out_ << c;
  first_.push_back(true);
}

void JsonWriter::Close(char c) {
  first_.pop_back();
  out_ << c;
}

void JsonWriter::Key(std::string_view key) {
  String(key);
  out_ << ":";
  afterKey_ = true;
}

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  std::string text = "\"";
  std::size_t pos = 0;
  while (pos < value.size()) {
    const char32_t c = NextCodepoint(value, pos);
    if (c == '"') {
      text += "\\\"";
    } else if (c == '\\') {
      text += "\\\\";
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
      text += buf;
    } else {
      AppendUtf8(text, c);
    }
  }
  out_ << text << '"';
}

void JsonWriter::Number(long long value) {
  BeforeValue();
  out_ << value;
}

void JsonWriter::Decimal(double value) {
  BeforeValue();
  if (!std::isfinite(value)) {
    out_ << "null";
    return;
  }
  char buf[32];
  // to_chars without a format gives the shortest text that reads back as the same double, so 0.225
  // stays 0.225.
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out_.write(buf, result.ptr - buf);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ << (value ? "true" : "false");
}

void JsonWriter::Null() {
  BeforeValue();
  out_ << "null";
}

}  // namespace glintex::cli
