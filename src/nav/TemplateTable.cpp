/*
 * Writes rows into a vector that grows on demand, so rows can be written in any order.
 */
#include "nav/TemplateTable.h"

#include <utility>

namespace glintex {

const TemplateRow TemplateTable::kEmpty{};

void TemplateTable::SetRow(std::size_t n, TemplateRow row) {
  // Writing row 5 of an empty table gives six rows, with rows 0 to 4 empty.
  if (n >= rows_.size()) rows_.resize(n + 1);
  rows_[n] = std::move(row);
}

void TemplateTable::SetBmpPath(std::size_t n, std::string path) {
  if (n >= rows_.size()) rows_.resize(n + 1);
  rows_[n].BmpPath = std::move(path);
}

}  // namespace glintex
