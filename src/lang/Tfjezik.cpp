/*
 * Holds a list of language names and a selection. lbDblClick and SpeedButton1Click set
 * folders.LanguageFile to the language folder + "/" + name + ".jez". bb2Click shows fdl modally
 * and then reads the list again.
 */
#include "lang/Tfjezik.h"

#include "lang/LanguageNames.h"

namespace glintex {

std::string Tfjezik::LanguagePath(const TAppFolders& folders, const std::string& name) {
  return folders.LanguageFolder + "/" + name + ".jez";
}

void Tfjezik::FillList(const TAppFolders& folders) {
  items_ = ListLanguageNames(folders.LanguageFolder);
  // Refilling clears the selection so it cannot point past a shorter list.
  selected_ = -1;
}

void Tfjezik::lbDblClick(TAppFolders& folders) {
  // With -1 or an index past the list, nothing changes and open_ keeps its value.
  if (selected_ < 0 || selected_ >= static_cast<int>(items_.size())) return;
  folders.LanguageFile = LanguagePath(folders, items_[static_cast<std::size_t>(selected_)]);
  open_ = false;
}

void Tfjezik::SpeedButton1Click(TAppFolders& folders) {
  folders.LanguageFile = LanguagePath(folders, "English");
  open_ = false;
}

void Tfjezik::bb2Click(const LanguageDialogContext& context) {
  fdl.BeginModal();
  context.ui.ShowModal(fdl);
  fdl.bb1Click();  // however it went away, it is closed now
  // The list is refilled after fdl closes, so files stored meanwhile are listed.
  FillList(context.folders);
}

}  // namespace glintex
