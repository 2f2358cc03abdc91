/*
 * Keeps an INI file as its list of lines, each with its text and, for section headers and
 * key=value entries, a parsed name, so changing one value keeps comments, blank lines and order as
 * read. Every lookup scans the lines: a section runs from its header to the next header, and names
 * compare without regard to ASCII case. Writes edit or insert lines in memory; ToText joins them
 * again, and UpdateFile replaces the file atomically, refusing when the constructor could not read
 * it.
 */
#include "project/IniFile.h"

#include <cstdint>
#include <stdexcept>

#include "base/AtomicFile.h"
#include "base/TextEncoding.h"

namespace glintex {
namespace {

// Parse strips this mark and remembers it, so ToText writes it back only when the file had it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Newline is not a blank because Parse has already split lines on it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// A value that reading would change (blanks at an end, enclosing quotes) is
// enclosed in quotes, which reading removes again.
std::string EncodeValue(std::string_view value) {
  const bool blankAtEnd = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
  // "\"x\"" is written as "\"\"x\"\"", so ValueOf strips the outer pair and returns the original
  // "\"x\"".
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  if (blankAtEnd || quoted) return "\"" + std::string(value) + "\"";
  return std::string(value);
}

// A name fails when reading it back would give something else: blanks at an end are trimmed, a
// key's '=' would split elsewhere, a leading '[' or ';' would read as a header or comment, and a
// ']' would end a section header early.
void CheckName(std::string_view name, std::string_view what, bool isKey) {
  const bool bad = name.empty() || Trim(name).size() != name.size() || HasLineBreak(name) ||
                   (isKey ? (name.find('=') != std::string_view::npos || name.front() == '[' ||
                             name.front() == ';')
                          : name.find(']') != std::string_view::npos);
  if (bad) {
    throw std::invalid_argument("an INI file cannot hold the " + std::string(what) + " name \"" +
                                std::string(name) + "\"");
  }
}

bool HexDigitValue(char c, unsigned& v) {
  if (c >= '0' && c <= '9') {
    v = static_cast<unsigned>(c - '0');
  } else if (c >= 'a' && c <= 'f') {
    v = static_cast<unsigned>(c - 'a' + 10);
  } else if (c >= 'A' && c <= 'F') {
    v = static_cast<unsigned>(c - 'A' + 10);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// A missing file gives an empty INI with no error, so a later UpdateFile creates it; a folder or a
// read failure records loadError_ instead of throwing.
IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  const auto status = std::filesystem::status(path_, ec);
  if (status.type() == std::filesystem::file_type::not_found) return;
  if (status.type() == std::filesystem::file_type::directory) {
    loadError_ = "\"" + path_.string() + "\" is a folder";
    return;
  }
  try {
    Parse(ReadWholeFile(path_, kMaxFileBytes));
  } catch (const std::exception& e) {
    // A parse stopped part way is discarded, leaving no lines rather than a partial file.
    lines_.clear();
    loadError_ = e.what();
  }
}

// The result has no path, so UpdateFile throws on it while ToText still works.
IniFile IniFile::FromText(std::string_view bytes) {
  IniFile ini;
  ini.Parse(bytes);
  return ini;
}

void IniFile::Parse(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    byteOrderMark_ = true;
    bytes.remove_prefix(kByteOrderMark.size());
  }
  const std::string text = DecodeStoredText(bytes);
  std::size_t start = 0;
  // The loop stops when start reaches the end, so "a\nb\n" gives two lines, not a trailing empty
  // third.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view raw(text.data() + start, end - start);
    // CRLF lines read the same as LF lines; ToText writes LF only.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    start = end + 1;

    Line line;
    line.text = std::string(raw);
    const std::string_view body = Trim(raw);
    // "[ Colors ] ; note" gives the section name "Colors", ignoring text after ']'; a '[' with no
    // ']' is not taken as a header.
    if (!body.empty() && body.front() == '[') {
      const std::size_t close = body.find(']');
      if (close != std::string_view::npos) {
        line.kind = LineKind::Section;
        line.name = std::string(Trim(body.substr(1, close - 1)));
      }
    } else if (!body.empty() && body.front() != ';') {
      // The position comes from the untrimmed raw text, which equals line.text, so valueStart
      // indexes line.text directly; "=x" has an empty key and is not taken as an entry.
      const std::size_t eq = raw.find('=');
      if (eq != std::string_view::npos && !Trim(raw.substr(0, eq)).empty()) {
        line.kind = LineKind::Entry;
        line.name = std::string(Trim(raw.substr(0, eq)));
        line.valueStart = eq + 1;
      }
    }
    lines_.push_back(std::move(line));
  }
}

// The first matching header wins; entries under a later header of the same name are not reachable
// through lookups by key.
std::size_t IniFile::FindHeader(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == LineKind::Section && EqualsIgnoreAsciiCase(lines_[i].name, section)) {
      return i;
    }
  }
  return kNone;
}

// Gives the index just past the section: the next header, or the number of lines.
std::size_t IniFile::SectionEnd(std::size_t header) const {
  std::size_t end = header + 1;
  while (end < lines_.size() && lines_[end].kind != LineKind::Section) ++end;
  return end;
}

// Searches only the first section with a matching name and returns the first matching key within
// it.
std::size_t IniFile::FindEntry(std::string_view section, std::string_view key) const {
  const std::size_t header = FindHeader(section);
  if (header == kNone) return kNone;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines_[i].kind == LineKind::Entry && EqualsIgnoreAsciiCase(lines_[i].name, key)) return i;
  }
  return kNone;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const std::size_t entry = FindEntry(section, key);
  if (entry == kNone) return std::string(defaultValue);
  return ValueOf(lines_[entry]);
}

// ` "  x " ` is trimmed to `"  x "`, then one pair of enclosing quotes is removed to give `  x `;
// the result is cut to kMaxValueCharacters UTF-8 characters.
std::string IniFile::ValueOf(const Line& line) {
  std::string_view value = Trim(std::string_view(line.text).substr(line.valueStart));
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(CutUtf8Characters(value, kMaxValueCharacters));
}

// The text is not trimmed here; ReadInteger passes a value that ValueOf has already trimmed.
bool IniFile::ParseInteger(std::string_view text, int& value) {
  std::string_view digits = text;
  const bool hex = digits.substr(0, 1) == "$" || digits.substr(0, 2) == "0x" ||
                   digits.substr(0, 2) == "0X";
  if (hex) {
    digits.remove_prefix(digits.front() == '$' ? 1 : 2);
    if (digits.empty()) return false;
    std::uint64_t v = 0;
    for (char c : digits) {
      unsigned d = 0;
      if (!HexDigitValue(c, d)) return false;
      v = v * 16 + d;
      // Stopping as soon as the value exceeds 32 bits avoids wraparound: "$100000000" fails
      // instead of reading as 0.
      if (v > 0xFFFFFFFFu) return false;
    }
    // Eight hex digits are a 32-bit pattern: "$FFFFFFFF" is -1.
    value = static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
    return true;
  }
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return false;
  std::int64_t v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // Limiting the magnitude to 2^31 keeps "-2147483648" valid, while "2147483648" is rejected by
    // the range check after the sign is applied.
    if (v > std::int64_t{1} << 31) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int>(v);
  return true;
}

// Gives the default both for a missing key and for a value that is not a number.
int IniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  if (FindEntry(section, key) == kNone) return defaultValue;
  int value = 0;
  return ParseInteger(ReadString(section, key, ""), value) ? value : defaultValue;
}

bool IniFile::SectionExists(std::string_view section) const {
  return FindHeader(section) != kNone;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindEntry(section, key) != kNone;
}

// Lists key names of the first matching section in file order, including duplicate keys.
std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  const std::size_t header = FindHeader(section);
  if (header == kNone) return keys;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines_[i].kind == LineKind::Entry) keys.push_back(lines_[i].name);
  }
  return keys;
}

std::vector<std::string> IniFile::ReadSections() const {
  std::vector<std::string> names;
  for (const Line& line : lines_) {
    if (line.kind == LineKind::Section) names.push_back(line.name);
  }
  return names;
}

// Entries that appear before the first header are dropped; each header, including a repeated name,
// starts its own Section.
std::vector<IniFile::Section> IniFile::ReadAllSections() const {
  std::vector<Section> sections;
  for (const Line& line : lines_) {
    if (line.kind == LineKind::Section) {
      sections.push_back({line.name, {}});
    } else if (line.kind == LineKind::Entry && !sections.empty()) {
      sections.back().entries.emplace_back(line.name, ValueOf(line));
    }
  }
  return sections;
}

// An existing key is rewritten in place; otherwise the key goes after the section's last entry, or
// the section is appended with the caller's spelling.
void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  CheckName(section, "section", false);
  CheckName(key, "key", true);
  if (HasLineBreak(value)) {
    throw std::invalid_argument("the value of \"" + std::string(key) +
                                "\" holds a line break, which an INI file cannot hold");
  }
  const std::string encoded = EncodeValue(value);
  if (const std::size_t entry = FindEntry(section, key); entry != kNone) {
    Line& line = lines_[entry];
    // The whole line is rebuilt, so its spacing is lost, but the key keeps the spelling it had in
    // the file.
    line.text = line.name + "=" + encoded;
    line.valueStart = line.name.size() + 1;
    return;
  }
  Line line;
  line.kind = LineKind::Entry;
  line.name = std::string(key);
  line.text = line.name + "=" + encoded;
  line.valueStart = line.name.size() + 1;

  const std::size_t header = FindHeader(section);
  if (header == kNone) {
    Line headerLine;
    headerLine.kind = LineKind::Section;
    headerLine.name = std::string(section);
    headerLine.text = "[" + headerLine.name + "]";
    lines_.push_back(std::move(headerLine));
    lines_.push_back(std::move(line));
    return;
  }
  // Insert after the section's last entry, or right after its header.
  std::size_t insertAt = header + 1;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    // Inserting after the last entry keeps trailing blank lines and comments between that entry
    // and the next header.
    if (lines_[i].kind == LineKind::Entry) insertAt = i + 1;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

// Every header with a matching name is removed along with the lines up to the next header; the
// flag is recomputed at each header, so lines before the first header always stay.
void IniFile::EraseSection(std::string_view section) {
  std::vector<Line> kept;
  kept.reserve(lines_.size());
  bool erasing = false;
  for (Line& line : lines_) {
    if (line.kind == LineKind::Section) erasing = EqualsIgnoreAsciiCase(line.name, section);
    if (!erasing) kept.push_back(std::move(line));
  }
  lines_ = std::move(kept);
}

// Removes every matching key, but only within the first matching section.
void IniFile::DeleteKey(std::string_view section, std::string_view key) {
  const std::size_t header = FindHeader(section);
  if (header == kNone) return;
  std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end;) {
    if (lines_[i].kind == LineKind::Entry && EqualsIgnoreAsciiCase(lines_[i].name, key)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
      // Erasing shifts later lines down, so i stays where it is and the end moves back by one.
      --end;
    } else {
      ++i;
    }
  }
}

std::string IniFile::ToText() const {
  std::string out;
  if (byteOrderMark_) out += kByteOrderMark;
  for (const Line& line : lines_) {
    out += line.text;
    // Each line, including the last, ends with LF, whatever line endings the file had when read.
    out += '\n';
  }
  return out;
}

void IniFile::UpdateFile() const {
  // Refusing to write after a failed read keeps an unreadable file from being replaced by the
  // nearly empty text held in memory.
  if (path_.empty()) throw std::logic_error("this INI text belongs to no file");
  if (!loadError_.empty()) {
    throw std::runtime_error("not replacing \"" + path_.string() +
                             "\", which could not be read: " + loadError_);
  }
  WriteFileAtomically(path_, ToText());
}

}  // namespace glintex
