#pragma once
// The program as the user drives it: the state of a run and the main
// window's handlers. It owns one object per subsystem (the navigation list,
// the entry dialog, ...) and the shell state that the desktop program draws.
// Everything reaches the user through the Ui port, so every handler runs
// without a display.
#include <memory>

#include "app/ShellState.h"
#include "app/Ui.h"
#include "base/RandomSource.h"
#include "lang/LanguageTexts.h"
#include "nav/NavigationList.h"
#include "nav/NavigationListContext.h"
#include "nav/Tfslide.h"
#include "project/AppFolders.h"
#include "project/Settings.h"
#include "project/TProjectState.h"

namespace glintex {

// The hint codes some controls carry; the hint handler acts on them.
inline constexpr const char* kHintPalette = "105";
inline constexpr const char* kHintCanvas = "1006";
inline constexpr const char* kHintPreview = "1062009";

class Tmainform {
 public:
  // `folders` comes prepared (PrepareProgramFolder); `random` is the run's
  // one source of chance.
  Tmainform(Ui& ui, TAppFolders appFolders, std::unique_ptr<RandomSource> random)
      : folders(std::move(appFolders)), ui_(ui), random_(std::move(random)) {}
  Tmainform(const Tmainform&) = delete;
  Tmainform& operator=(const Tmainform&) = delete;

  Ui& ui() { return ui_; }
  RandomSource& random() { return *random_; }

  TAppFolders folders;
  TSettings settings;  // includes the shared colour dialog

  ShellState shell;
  TProjectState project;
  LanguageTexts texts;
  NavigationList navigation;
  Tfslide fslide;

  NavigationListContext NavContext() { return {ui_, project, fslide}; }

  // The translucency button: opacity 200, translucency toggled.
  void sbtranspClick();
  // The application's hint changed to `hint` (the hint text of the control
  // under the mouse); the codes above show and hide things.
  void HintChanged(const std::string& hint);

 private:
  Ui& ui_;
  std::unique_ptr<RandomSource> random_;
};

}  // namespace glintex
