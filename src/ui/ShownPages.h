#pragma once
// Which page of the main window is on screen. The main window keeps it; the
// subsystems whose handlers act differently by page read it through this
// small view instead of the whole window state.
namespace glintex {

// Pages of the main notebook `pageArea`, numbered as the program refers to them.
enum class MainPage { Editor = 0, NewButton = 1, Navigation = 2 };
// Sub-pages of the navigation wizard `wizardPages`.
enum class WizardPage { List = 0, Button = 1, Export = 2 };

struct ShownPages {
  MainPage page = MainPage::Navigation;
  WizardPage subPage = WizardPage::List;
};

}  // namespace glintex
