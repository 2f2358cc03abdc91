#pragma once
// The about box: the product mark, the version, five lines of credits from
// the language, the maker's web address and OK (also Escape). White, fixed
// at 418 x 336, centred on the desktop.
#include <QDialog>

#include "lang/LanguageTexts.h"

namespace glintex::gui {

class AboutDialogWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kMakerAddress = "https://glintex.app/";

  explicit AboutDialogWindow(const LanguageTexts& texts, QWidget* parent = nullptr);

  void ApplyLanguage();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const LanguageTexts& texts_;
};

}  // namespace glintex::gui
