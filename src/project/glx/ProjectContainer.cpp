/*
 * Parses a project container from its end. The trailer gives the index length, which locates both
 * separator bytes and the index. The index fields are split on 0x05 and read three at a time into
 * members whose data lie one after another from offset 0. Every number and bound is checked before
 * it is used, and each fault throws ContainerError through Fail.
 */
#include "project/glx/ProjectContainer.h"

#include <charconv>

#include "project/glx/ContainerError.h"

namespace glintex {
namespace {

// This adds up to 14 bytes: the two separators, the 10-character length field and CR LF.
constexpr std::size_t kTrailerSize = 1 + 1 + kContainerLengthFieldSize + 2;  // 0x05 0x03 field CR LF
constexpr std::size_t kMaxNameLength = 255;

[[noreturn]] void Fail(const std::string& what) {
  throw ContainerError("damaged project file: " + what);
}

// Shows a name from the file in a message without passing on control bytes.
std::string Printable(std::string_view text) {
  std::string out;
  // The text is cut to 80 bytes, and every byte outside printable ASCII shows as "?".
  for (const char c : text.substr(0, 80)) out += (c >= 0x20 && c <= 0x7E) ? c : '?';
  return out;
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

template <typename Number>
bool ParseDecimal(std::string_view text, Number& value) {
  // A leading "-" is allowed for signed types such as the stamp; a lone "-" leaves an empty rest,
  // which IsDigits refuses.
  const bool negative = !text.empty() && text.front() == '-';
  if (!IsDigits(negative ? text.substr(1) : text)) return false;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requiring the whole text to be consumed, together with the error check, turns both trailing
  // junk and overflow into false.
  return ec == std::errc{} && ptr == text.data() + text.size();
}

// The length field: the index length in decimal; every "X" is padding.
std::uint64_t ReadIndexLength(std::string_view field) {
  std::string digits;
  for (const char c : field) {
    // Each "X" is dropped wherever it stands, so "123XXXXXXX" reads as 123 and a field of ten "X"
    // reads as empty and fails.
    if (c != 'X') digits += c;
  }
  std::uint64_t length = 0;
  if (!IsDigits(digits) || !ParseDecimal(digits, length)) {
    Fail("the index length \"" + Printable(field) + "\" is not a number");
  }
  return length;
}

std::vector<std::string_view> SplitIndex(std::string_view index) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < index.size()) {
    const std::size_t end = index.find(kContainerFieldEnd, start);
    // Every field, the last one included, must end in 0x05; an empty index yields no fields, and
    // two separators in a row yield an empty field.
    if (end == std::string_view::npos) Fail("the index does not end with a field separator");
    fields.push_back(index.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

}  // namespace

bool IsValidMemberName(std::string_view name) {
  // Whole-name checks come first; a 256-byte name fails here before any byte is looked at.
  if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
  for (const char c : name) {
    if (c < 0x20 || c > 0x7E || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

std::vector<ContainerMember> ParseProjectContainer(std::string_view bytes) {
  const std::size_t fileSize = bytes.size();
  // Shorter than the trailer means there is no length field to read.
  if (fileSize < kTrailerSize) Fail("the file is too short");
  const std::uint64_t indexLength =
      ReadIndexLength(bytes.substr(fileSize - 2 - kContainerLengthFieldSize, kContainerLengthFieldSize));
  // This bound keeps dataSize below from wrapping around.
  if (indexLength > fileSize - kTrailerSize) Fail("the index length runs past the start of the file");

  // For example, in a 1000-byte file with an index length of 100, the data ends at 886, 0x05 is at
  // 886, the index spans 887 to 986, 0x03 is at 987, and the length field spans 988 to 997.
  const std::size_t dataSize = fileSize - kTrailerSize - static_cast<std::size_t>(indexLength);
  if (bytes[dataSize] != kContainerFieldEnd) Fail("the byte 0x05 before the index is missing");
  const std::size_t indexEnd = dataSize + 1 + static_cast<std::size_t>(indexLength);
  if (bytes[indexEnd] != kContainerIndexEnd) Fail("the byte 0x03 after the index is missing");

  const auto fields = SplitIndex(bytes.substr(dataSize + 1, static_cast<std::size_t>(indexLength)));
  // Fewer than six fields means the index holds only the marker.
  if (fields.size() % 3 != 0) Fail("the index fields do not come in threes");
  if (fields.size() < 6) Fail("the index lists no member after the marker");

  std::vector<ContainerMember> members;
  members.reserve(fields.size() / 3);
  std::uint64_t offset = 0;
  for (std::size_t f = 0; f < fields.size(); f += 3) {
    const std::string number = std::to_string(f / 3 + 1);
    ContainerMember m;
    m.Name = std::string(fields[f]);
    // The marker at f == 0 is exempt, since it is never extracted.
    if (f > 0 && !IsValidMemberName(m.Name)) {
      Fail("member " + number + " has the name \"" + Printable(m.Name) +
           "\", which is not a plain file name");
    }
    if (!IsDigits(fields[f + 1]) || !ParseDecimal(fields[f + 1], m.Size)) {
      Fail("the size of member " + number + " is not a number");
    }
    // The stamp may be negative, but a value outside 32 bits, such as 4294967296, fails.
    if (!ParseDecimal(fields[f + 2], m.Stamp)) {
      Fail("the date of member " + number + " is not a 32-bit number");
    }
    // offset never exceeds dataSize, so the subtraction cannot wrap; data bytes left over after
    // the last member are accepted.
    if (m.Size > dataSize - offset) Fail("member " + number + " runs past the end of the data");
    m.Offset = offset;
    offset += m.Size;
    members.push_back(std::move(m));
  }
  return members;
}

}  // namespace glintex
