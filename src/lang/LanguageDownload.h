#pragma once
// Fetching language files from the language server: the index
// "languages.lng" (one language name per line) and a language's ".jez" file,
// at the server base + "/Language/languages.lng" and + "/Language/" + name +
// ".jez". Both are stored in the language folder, and only there: a body is
// taken only after a complete 2xx transfer and then written atomically over
// the old file, so an error page, a dropped connection or a timeout leaves
// the file that was there untouched. Names that could leave the folder or
// that are no plain language name are never fetched.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glintex {

inline constexpr std::size_t kMaxIndexBytes = std::size_t{1} << 20;
inline constexpr const char* kIndexFileName = "languages.lng";
// What the user is told about any failed transfer.
inline constexpr const char* kDownloadFailedMessage = "Error in file download.";
// Overrides the configured server (for tests and mirrors).
inline constexpr const char* kLanguageServerVariable = "GLINTEX_LANGUAGE_SERVER";

// The server base in force: $GLINTEX_LANGUAGE_SERVER when set and not empty,
// else `configured`; trailing '/' removed.
std::string LanguageServerBase(const std::string& configured);

// The running program's file name (no folder), the user agent of transfers.
std::string ProgramFileName();

// True for a name made only of letters, digits, blanks, '_', '-', '(' and
// ')', holding something besides blanks and short enough for a file name.
// Letters are ASCII letters and the letters of the common scripts (Latin,
// Greek, Cyrillic, Armenian, Hebrew, Arabic, Indic, Thai, CJK, kana, Hangul).
bool IsSafeLanguageName(std::string_view name);

// The lines of an index body: LF or CRLF line ends, no line after a final
// line end; text that is not UTF-8 is read as Windows-1252.
std::vector<std::string> IndexLines(std::string_view bytes);

class LanguageDownloader {
 public:
  LanguageDownloader(std::string serverBase, std::filesystem::path languageFolder,
                     long timeoutSeconds = 15);

  std::string IndexUrl() const;
  std::string LanguageUrl(const std::string& name) const;
  std::filesystem::path IndexPath() const { return folder_ / kIndexFileName; }
  std::filesystem::path LanguagePath(const std::string& name) const;

  // Each returns an empty text on success, else what went wrong. A refused
  // name contacts no server.
  std::string FetchIndex() const;
  std::string FetchLanguage(const std::string& name) const;

  // The lines of the stored index; empty when there is none or it cannot be
  // read.
  std::vector<std::string> StoredIndex() const;

 private:
  std::string DownloadFile(const std::string& url, const std::filesystem::path& localPath,
                           std::size_t maxBytes) const;

  std::string base_;
  std::filesystem::path folder_;
  long timeoutSeconds_;
};

}  // namespace glintex
