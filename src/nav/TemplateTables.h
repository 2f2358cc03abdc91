#pragma once
// The templates of the current buttons folder as the Button sub-page knows
// them: the template table `templateTable`, the size list `sizeList`, the BMP
// copies in Laps, and the size-match table `sizeMatches` with the picker row
// height.
//
// Phases: ScanTemplates lists the folder and reads each PNG's header, and
// decodes only the templates whose size can be offered (a large photo costs a
// header read); MakeTemplateCopies writes one BMP copy per offered template,
// reusing the pictures the scan decoded; FilterTemplates picks the rows of
// one size. Each template is decoded once per scan and copy.
#include <cstddef>
#include <string>
#include <vector>

#include "lang/LanguageTexts.h"
#include "nav/SizeList.h"
#include "nav/SizeMatch.h"
#include "nav/TemplateTable.h"
#include "picture/Bitmap.h"
#include "ui/Ui.h"

namespace glintex {

class TemplateTables {
 public:
  static constexpr int kMinPickerRowHeight = 10;
  // Decoded templates kept from the scan for the copy step; beyond this the
  // copy step decodes again rather than hold a huge folder in memory.
  static constexpr std::size_t kDefaultDecodedBudget = std::size_t{64} << 20;

  explicit TemplateTables(std::size_t decodedBudgetBytes = kDefaultDecodedBudget)
      : decodedBudget_(decodedBudgetBytes) {}

  TemplateTable templateTable;
  int TemplateCount = 0;  // rows filled by the last scan
  std::vector<SizeMatch> sizeMatches;
  int PickerRowHeight = kMinPickerRowHeight;  // tallest match, at least 10
  SizeList sizeList;

  int MatchCount() const { return static_cast<int>(sizeMatches.size()); }

  // Reads the PNG files directly in `buttonsFolder` (extension ".png" in any
  // case; files sorted by name) into fresh rows of `templateTable`, leaving
  // column 3 empty, and adds each size that can be offered to `sizeList`
  // (never emptied here). A file whose header or, for an offered size,
  // picture cannot be read is skipped. A missing folder gives no rows.
  void ScanTemplates(const std::string& buttonsFolder);

  // With no templates: hides the progress window and, unless a project is
  // being opened (`loading`), warns "No Pics in Folder". Otherwise shows the
  // progress window 0 .. TemplateCount - 1 and writes row n's picture to
  // templateCopiesFolder + "/" + n + ".bmp", storing that path in column 3, advancing
  // the bar and letting events run after each row; a template whose size is
  // never offered gets no copy and keeps an empty column 3, as does one that
  // cannot be read. A copy that cannot be written is reported (after the
  // progress window is hidden) and ends the copying. Hides the progress
  // window at the end.
  void MakeTemplateCopies(Ui& ui, const LanguageTexts& texts, bool loading,
                          const std::string& templateCopiesFolder);

  // Rebuilds `sizeMatches` from rows 0 .. TemplateCount of `templateTable` (one row
  // more than the scan counted: a newly saved template is written there
  // before the filter runs) whose width and height texts equal `width` and
  // `height` and that have a BMP copy; PickerRowHeight becomes the tallest
  // match's height, at least 10.
  void FilterTemplates(int width, int height);
  // The same rows as FilterTemplates would pick, without changing the tables.
  std::vector<SizeMatch> MatchesOf(int width, int height) const;

  // Empties both tables (the size list stays); TemplateCount becomes 0.
  void Recreate();

 private:
  // Pictures the scan decoded, by row, kept for the copy step within a memory
  // budget; an empty Bitmap means "decode again".
  std::vector<Bitmap> decoded_;
  std::size_t decodedBudget_;
};

}  // namespace glintex
