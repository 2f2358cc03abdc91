/*
 * Lists the ".jez" files directly in a folder by their bare names and orders them with
 * SortLikeListBox, the list-box order, which ListLanguageNames applies as its last step.
 */
#include "lang/LanguageNames.h"

#include <algorithm>
#include <system_error>

#include "base/TextEncoding.h"

namespace glintex {

void SortLikeListBox(std::vector<std::string>& items) {
  // Names equal apart from ASCII case fall back to byte order, so "ABC" always comes before "abc".
  // stable_sort keeps exact duplicates in their input order.
  std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
    const int c = CompareIgnoreAsciiCase(a, b);
    return c != 0 ? c < 0 : a < b;
  });
}

std::vector<std::string> ListLanguageNames(const std::filesystem::path& languageFolder) {
  constexpr std::string_view kExtension = ".jez";
  std::vector<std::string> names;
  std::error_code ec;
  // Iteration stops at the first directory error and keeps the names found so far. An entry whose
  // type cannot be read is skipped.
  for (auto it = std::filesystem::directory_iterator(languageFolder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string file = it->path().filename().string();
    // The name must be longer than the extension, so a file called just ".jez" is not listed.
    if (file.size() > kExtension.size() && file.ends_with(kExtension)) {
      names.push_back(file.substr(0, file.size() - kExtension.size()));
    }
  }
  SortLikeListBox(names);
  return names;
}

}  // namespace glintex
