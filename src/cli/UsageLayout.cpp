/*
 * Reads --help usage text into forms. Blank-only lines are dropped and the explanation column is
 * found once for the whole text. Each remaining line is then sorted by its indent against
 * kListIndent and that column. It becomes a new form, more synopsis and explanation, a list item,
 * or more of an explanation.
 */
#include "cli/UsageLayout.h"

#include <sstream>
#include <utility>

namespace glintex::cli {
namespace {

constexpr std::size_t kListIndent = 20;
constexpr const char* kFormStart = "  glintex-cli ";

std::size_t IndentOf(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  // A line of blanks only counts as indented by its whole length.
  return first == std::string::npos ? line.size() : first;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

void Append(std::string& text, const std::string& more) {
  if (more.empty()) return;
  // Joins with one blank; an empty piece adds nothing, so empty explanations leave no stray
  // blanks.
  text += (text.empty() ? "" : " ") + more;
}

std::size_t ExplanationColumn(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::size_t indent = IndentOf(line);
    // The first line indented 20 or more that holds text fixes the column.
    if (indent >= kListIndent && indent < line.size()) return indent;
  }
  if (lines.empty()) return std::string::npos;
  const std::string& first = lines.front();
  // Fallback: on "  glintex-cli info PICTURE   Shows it", the first two-blank gap after the indent
  // follows PICTURE, and the column is where "Shows" starts.
  const std::size_t gap = first.find("  ", IndentOf(first));
  if (gap == std::string::npos) return std::string::npos;
  const std::size_t text = first.find_first_not_of(' ', gap);
  return text == std::string::npos ? std::string::npos : text;
}

// Splits `line` at `column` when what stands before it ends in at least
// `blanks` blanks; otherwise all of it is the head.
std::pair<std::string, std::string> SplitAt(const std::string& line, std::size_t column,
                                            std::size_t blanks) {
  // No split when the column is unknown, past the line, or on a blank. Also none when fewer than
  // `blanks` blanks precede the column, as with a synopsis word that merely crosses it.
  if (column == std::string::npos || line.size() <= column || line[column] == ' ' ||
      column < blanks || line.compare(column - blanks, blanks, std::string(blanks, ' ')) != 0) {
    return {Trimmed(line), ""};
  }
  return {Trimmed(line.substr(0, column)), Trimmed(line.substr(column))};
}

}  // namespace

std::vector<UsageForm> ReadUsageForms(const std::string& usage) {
  std::vector<std::string> lines;
  std::istringstream in(usage);
  for (std::string line; std::getline(in, line);) {
    // Whitespace-only lines are dropped before the column is sought.
    if (!Trimmed(line).empty()) lines.push_back(line);
  }
  const std::size_t column = ExplanationColumn(lines);
  std::vector<UsageForm> forms;
  for (const std::string& line : lines) {
    const std::size_t indent = IndentOf(line);
    if (line.rfind(kFormStart, 0) == 0) {
      auto [synopsis, explanation] = SplitAt(line, column, 2);
      forms.push_back(UsageForm{synopsis, explanation, {}});
      continue;
    }
    // Lines before the first form are ignored.
    if (forms.empty()) continue;  // text before the first form has no place
    UsageForm& form = forms.back();
    // Lines indented under 20 go on the synopsis, and any text at the column goes on the form's
    // explanation.
    if (indent < kListIndent) {
      auto [synopsis, explanation] = SplitAt(line, column, 2);
      Append(form.synopsis, synopsis);
      Append(form.explanation, explanation);
    } else if (indent < column) {
      // A term is at most one blank short of the column, as the steps are laid out.
      auto [term, explanation] = SplitAt(line, column, 1);
      // The term's explanation is empty when nothing stands at the column on its line.
      form.items.push_back(UsageItem{term, explanation});
    } else {
      // Lines at or past the column continue the last item's explanation, or the form's when it
      // has no items yet.
      Append(form.items.empty() ? form.explanation : form.items.back().explanation, Trimmed(line));
    }
  }
  return forms;
}

}  // namespace glintex::cli
