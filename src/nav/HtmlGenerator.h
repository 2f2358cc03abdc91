#pragma once
// The HTML that puts a bar of rollover buttons on a page: a script that
// preloads the pictures and swaps them on mouse-over, and a borderless table
// of linked images; an entry's sub-entries follow it as buttons of their own
// (a table has no drop-downs). Two forms: the code fragment (script and table) and the
// complete page. Output is a list of lines; files and the clipboard receive
// them through JoinLinesCrLf.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/RandomSource.h"
#include "nav/HtmlCodeInput.h"
#include "picture/Color.h"
#include "project/ButtonsFolderName.h"

namespace glintex {

// The code box's only line when the code form's HTML folder does not exist.
inline constexpr std::string_view kHtmlFolderMissingLine = "HTML file location does not exist...";

// In the classic markup draws a fresh array name (MakeRandomName against
// `buttonsFolder`), then: in the code form with no folder at
// input.HtmlFileLocation, returns just kHtmlFolderMissingLine; otherwise
// returns BuildHtmlLines, or BuildModernLines in the modern markup. Throws
// std::invalid_argument when ButtonsFolderName is not valid.
std::vector<std::string> BuildHtmlCode(const HtmlCodeInput& input, RandomSource& random,
                                       const std::filesystem::path& buttonsFolder);

// The generated lines for `input` with the script array named `arrayName`.
// Throws std::invalid_argument when ButtonsFolderName or arrayName is not a
// valid folder name (IsValidButtonsFolderName).
std::vector<std::string> BuildHtmlLines(const HtmlCodeInput& input, const std::string& arrayName);

// "#RRGGBB" in upper-case hexadecimal from a 0x00BBGGRR colour.
std::string ColorToHtml(Color color);

// Every line followed by CR LF, the last one too.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

}  // namespace glintex
