#pragma once
// The template table `templateTable`: one row per template found in the buttons
// folder, four texts each. It grows as rows are written, so any number of
// templates fits; a row that was never written reads as four empty texts
// (and an empty text never equals a size).
#include <cstddef>
#include <string>
#include <vector>

namespace glintex {

struct TemplateRow {
  std::string Path;     // the template PNG: buttons folder + separator + file name
  std::string Width;    // its width in pixels, as decimal text
  std::string Height;   // its height in pixels, as decimal text
  std::string BmpPath;  // its BMP copy in Laps; empty when no copy was made

  friend bool operator==(const TemplateRow&, const TemplateRow&) = default;
};

class TemplateTable {
 public:
  // Row n; an empty row past the rows written.
  const TemplateRow& Row(std::size_t n) const { return n < rows_.size() ? rows_[n] : kEmpty; }
  // Writes row n, growing the table with empty rows as needed.
  void SetRow(std::size_t n, TemplateRow row);
  void SetBmpPath(std::size_t n, std::string path);
  // Number of rows ever written since the last Clear (not TemplateCount).
  std::size_t Size() const { return rows_.size(); }
  void Clear() { rows_.clear(); }

 private:
  static const TemplateRow kEmpty;
  std::vector<TemplateRow> rows_;
};

}  // namespace glintex
