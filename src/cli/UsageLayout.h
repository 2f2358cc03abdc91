#pragma once
// Reads a command's usage text the way --help lays it out, for the manual
// page and the bash completion:
//   - a form starts with "  glintex-cli ", and its synopsis goes on in the
//     lines indented less than 20 columns;
//   - the explanation stands in a column of its own: the indent of the first
//     line indented 20 columns or more (or, when there is none, where the
//     text after the first line's gap of two blanks starts);
//   - lines indented 20 columns or more but less than that column are the
//     items of a list under the form (the steps of `edit`): a term, then its
//     explanation in the same column, on its line or the lines below.
#include <string>
#include <vector>

namespace glintex::cli {

struct UsageItem {
  std::string term;         // "open FILE"
  std::string explanation;  // lines joined with blanks; empty for a plain line of text
};

struct UsageForm {
  std::string synopsis;     // "glintex-cli info PICTURE", lines joined with blanks
  std::string explanation;  // lines joined with blanks
  std::vector<UsageItem> items;
};

std::vector<UsageForm> ReadUsageForms(const std::string& usage);

}  // namespace glintex::cli
