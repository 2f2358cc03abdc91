#pragma once
// What the export sub-page's handlers reach outside the page: the user, the
// program's folders, the texts in force, the run's random source, and the
// steps that belong to other parts of the program, as callbacks. Everything
// outlives the call.
#include <functional>

#include "base/RandomSource.h"
#include "lang/LanguageTexts.h"
#include "nav/HtmlCodeInput.h"
#include "project/AppFolders.h"
#include "ui/Ui.h"

namespace glintex {

struct ExportContext {
  Ui& ui;
  const AppFolders& folders;
  const LanguageTexts& texts;
  RandomSource& random;

  // Renders every entry into Koda (RenderButtons); it reads the page's
  // FullPageMode and htmlFileLocation and does nothing when their folder is missing in
  // the code form.
  std::function<void()> renderButtons;
  // The generator's input for the current bar: entries, orientation, space,
  // the size of the pictures just rendered, the page colour. The page fills
  // in FullPageMode, ButtonsFolderName and HtmlFileLocation itself.
  std::function<HtmlCodeInput()> htmlInput;
  // "Next" of the navigation navigator (OnWizardNextClicked).
  std::function<void()> runNext;
  // Brings the navigation page to the front of the main page area.
  std::function<void()> showNavigationPage;
  // True while the navigation wizard shows its export sub-page.
  std::function<bool()> exportSubPageShown;
  // Shows a note beside the code in the status bar (ExportPage::notice);
  // none: the note is only kept on the page.
  std::function<void(const std::string&)> showNotice{};
  // A setting kept in the project changed (the page language); none: nothing
  // keeps track.
  std::function<void()> markProjectChanged{};
};

}  // namespace glintex
