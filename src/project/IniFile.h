#pragma once
// An INI text file: "[Section]" lines, then "Key=Value" lines. Used for the
// settings file, project members and the history file, and read for
// language files.
//
// Reading: section and key names compare without regard to ASCII case; the
// first section of a name and its first key of a name count. Lines end in LF
// or CRLF; a file that is not valid UTF-8 is read as Windows-1252. Any bytes
// are accepted: lines that are neither headers nor entries are kept as they
// are. Writing keeps the file's own order, comments and other lines; a new
// key goes after the last entry of its section, a new section at the end.
// The text is written as UTF-8 with LF line ends. Every lookup is linear in
// the number of lines.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glintex {

class IniFile {
 public:
  // Text values are cut to this many characters when read.
  static constexpr std::size_t kMaxValueCharacters = 2047;
  // Larger files are treated as unreadable.
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

  // Reads `path`. A missing file gives an empty INI. A file that exists but
  // cannot be read gives an empty INI too (every read returns its default);
  // LoadError() then says why and UpdateFile() refuses to replace it.
  explicit IniFile(std::filesystem::path path);

  // An INI made from text in memory, tied to no file.
  static IniFile FromText(std::string_view bytes);

  const std::filesystem::path& Path() const { return path_; }
  const std::string& LoadError() const { return loadError_; }

  // The value with surrounding blanks removed, then enclosing double quotes
  // removed, then cut to kMaxValueCharacters; `defaultValue` when the section
  // or key is missing (an empty value is returned as empty).
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // Decimal with optional sign, or hexadecimal after "0x" or "$" (up to 32
  // bits, read as a signed value); anything else gives `defaultValue`.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // Key names of the section, in file order.
  std::vector<std::string> ReadSection(std::string_view section) const;
  // Section names, in file order.
  std::vector<std::string> ReadSections() const;

  // Every section with its entries, in file order, in one pass over the
  // file: for a member with many sections, where a lookup per key would be
  // quadratic. Values are read as ReadString reads them; a section or key
  // that appears twice appears twice.
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;  // key, value
  };
  std::vector<Section> ReadAllSections() const;

  // Values that would lose blanks or quotes on reading are written enclosed
  // in double quotes, so they read back unchanged. Throws
  // std::invalid_argument for a line break in a value, or a section or key
  // name that the file could not hold.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  // Removes every section of that name with all its lines.
  void EraseSection(std::string_view section);
  void DeleteKey(std::string_view section, std::string_view key);

  // The whole text as it would be written.
  std::string ToText() const;
  // Writes the text atomically to Path(). Throws std::runtime_error when it
  // cannot, or when the existing file could not be read (so that its
  // contents are not lost), and std::logic_error for an INI tied to no file.
  void UpdateFile() const;

  // Parses a value as ReadInteger does; false when it is not an integer.
  static bool ParseInteger(std::string_view text, int& value);

 private:
  enum class LineKind { Other, Section, Entry };
  struct Line {
    LineKind kind = LineKind::Other;
    std::string text;  // the whole line, without its line end
    std::string name;  // section name or key, blanks removed
    std::size_t valueStart = 0;  // for entries: index after the '='
  };

  IniFile() = default;
  void Parse(std::string_view bytes);
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // Index of the header of the first section of that name, or kNone.
  std::size_t FindHeader(std::string_view section) const;
  // Index one past the last line of the section whose header is at `header`.
  std::size_t SectionEnd(std::size_t header) const;
  // Index of the first entry of that key in the section, or kNone.
  std::size_t FindEntry(std::string_view section, std::string_view key) const;
  // The value of the entry line, as ReadString returns it.
  static std::string ValueOf(const Line& line);

  std::filesystem::path path_;
  std::string loadError_;
  bool byteOrderMark_ = false;
  std::vector<Line> lines_;
};

}  // namespace glintex
