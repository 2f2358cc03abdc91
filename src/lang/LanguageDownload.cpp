/*
 * Fetches the language index and language files over HTTP, stores them in the language folder, and
 * reads the stored index back. Each fetch builds its URL from the server base and goes through
 * DownloadFile. DownloadFile makes one HttpGet with the program's file name as user agent and
 * writes the body atomically only after a successful transfer. FetchLanguage refuses a bad name
 * before any URL is built. StoredIndex reads the file that FetchIndex writes and splits it with
 * IndexLines. Failures come back as message text.
 */
#include "lang/LanguageDownload.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "base/AtomicFile.h"
#include "base/TextEncoding.h"
#include "base/Utf8Codepoints.h"
#include "lang/HttpGet.h"
#include "lang/LanguageFile.h"

namespace glintex {
namespace {

// A file name holds at most 255 bytes; ".jez" takes four.
constexpr std::size_t kMaxNameBytes = 251;

// Only ASCII letters, digits, blank, '_', '-', '(' and ')' pass. '.', '/' and '\\' are refused, so
// a name can neither climb out of the folder nor add an extension of its own.
bool IsAsciiNameCharacter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '_' || c == '-' || c == '(' || c == ')';
}

// The ranges are inclusive at both ends and checked in order, and the first hit returns true.
// Anything outside all of them, including every other ASCII character, is not a letter here.
bool IsScriptLetter(char32_t c) {
  struct Range {
    char32_t first;
    char32_t last;
  };
  static constexpr Range kLetters[] = {
      {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x024F},  // Latin (not × and ÷)
      {0x0370, 0x03FF},                                      // Greek
      {0x0400, 0x052F},                                      // Cyrillic
      {0x0531, 0x0587},                                      // Armenian
      {0x05D0, 0x05EA},                                      // Hebrew
      {0x0620, 0x064A}, {0x0671, 0x06D3},                    // Arabic
      {0x0900, 0x0DFF},                                      // Indic scripts
      {0x0E01, 0x0E3A}, {0x0E40, 0x0E4E},                    // Thai
      {0x1E00, 0x1EFF},                                      // Latin extended additional
      {0x3041, 0x30FF},                                      // kana
      {0x4E00, 0x9FFF},                                      // CJK ideographs
      {0xAC00, 0xD7A3},                                      // Hangul
  };
  for (const Range& r : kLetters) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

}  // namespace

std::string LanguageServerBase(const std::string& configured) {
  const char* override = std::getenv(kLanguageServerVariable);
  std::string base = (override != nullptr && *override != '\0') ? override : configured;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

// readlink writes no terminator, so the string is built from the returned length, and one byte of
// the buffer is held back. When readlink fails (n is -1) or returns nothing, the fixed name
// "glintex" is used.
std::string ProgramFileName() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "glintex";
  return std::filesystem::path(std::string(path, static_cast<std::size_t>(n))).filename().string();
}

// The byte length is checked before the walk, so an over-long name is refused even if every
// character is allowed. UTF-8 validity is also checked first, so NextCodepoint only ever walks
// valid text. A name made of blanks alone, such as "   ", is refused.
bool IsSafeLanguageName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes || !IsValidUtf8(name)) return false;
  bool onlyBlanks = true;
  for (std::size_t pos = 0; pos < name.size();) {
    const char32_t c = NextCodepoint(name, pos);
    if (!IsAsciiNameCharacter(c) && !IsScriptLetter(c)) return false;
    if (c != ' ') onlyBlanks = false;
  }
  return !onlyBlanks;
}

// The split runs on the decoded text, and each line loses a single trailing CR. For example,
// "a\r\nb\n" gives {"a","b"} and "a\n\nb" gives {"a","","b"}, while an empty body gives no lines.
std::vector<std::string> IndexLines(std::string_view bytes) {
  const std::string text = DecodeStoredText(bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

LanguageDownloader::LanguageDownloader(std::string serverBase, std::filesystem::path languageFolder,
                                       long timeoutSeconds)
    : base_(std::move(serverBase)), folder_(std::move(languageFolder)), timeoutSeconds_(timeoutSeconds) {}

std::string LanguageDownloader::IndexUrl() const { return base_ + "/Language/" + kIndexFileName; }

std::string LanguageDownloader::LanguageUrl(const std::string& name) const {
  return base_ + "/Language/" + PercentEncode(name + ".jez");
}

std::filesystem::path LanguageDownloader::LanguagePath(const std::string& name) const {
  return folder_ / (name + ".jez");
}

// A failed transfer returns HttpGet's error text and writes nothing. An exception from the atomic
// write is turned into its message, so a write failure also comes back as text instead of being
// thrown.
std::string LanguageDownloader::DownloadFile(const std::string& url,
                                             const std::filesystem::path& localPath,
                                             std::size_t maxBytes) const {
  HttpGetOptions options;
  options.userAgent = ProgramFileName();
  options.maxBytes = maxBytes;
  options.timeoutSeconds = timeoutSeconds_;
  const HttpGetResult got = HttpGet(url, options);
  if (!got.ok) return got.error;
  try {
    WriteFileAtomically(localPath, got.body);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

std::string LanguageDownloader::FetchIndex() const {
  return DownloadFile(IndexUrl(), IndexPath(), kMaxIndexBytes);
}

// The name is checked before the URL or path is built, so a refused name reaches neither the
// server nor the folder. The message quotes the name exactly as given.
std::string LanguageDownloader::FetchLanguage(const std::string& name) const {
  if (!IsSafeLanguageName(name)) return "\"" + name + "\" is not a language name that can be fetched";
  return DownloadFile(LanguageUrl(name), LanguagePath(name), kMaxLanguageFileBytes);
}

// Any exception from reading, such as a missing file or one over kMaxIndexBytes, gives the same
// empty list as an empty index.
std::vector<std::string> LanguageDownloader::StoredIndex() const {
  try {
    return IndexLines(ReadWholeFile(IndexPath(), kMaxIndexBytes));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace glintex
