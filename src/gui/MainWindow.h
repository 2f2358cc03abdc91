#pragma once
// The main window `Tmainform`: the top bar, the page area `nbook` with the
// navigation wizard, the two navigators, the status bar and the menu, bound
// to the core's Tmainform (which it does not own). Clicks go to the core's
// handlers; Refresh() redraws everything from the core's state.
#include <QMainWindow>
#include <QStringList>

#include "app/Tmainform.h"

class QStackedWidget;

namespace glintex::gui {

class ButtonBar;
class ButtonPage;
class HintTracker;
class NavigationListPage;
class PanelStatusBar;
class QtUi;
class TfaboutDialog;
class TfslideDialog;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The client area below the menu bar.
  static constexpr int kClientWidth = 789;
  static constexpr int kClientHeight = 584;

  MainWindow(Tmainform& form, QtUi& ui);
  ~MainWindow() override;

  void Refresh();
  // Puts the language's texts on the window; returns the table's control
  // names that the window does not hold (pages still to be built).
  QStringList ApplyLanguage();

  TfslideDialog& entryDialog() const { return *fslide_; }
  TfaboutDialog& aboutBox() const { return *about_; }
  PanelStatusBar& statusBar() const { return *sbar_; }

 private:
  QWidget* BuildClientArea();
  QWidget* BuildPages();
  void BindMenu();
  void DisableUnbound();
  void CentreOnDesktop();

  Tmainform& form_;
  QtUi& ui_;
  ButtonBar* p6_ = nullptr;
  QStackedWidget* nbook_ = nullptr;
  QStackedWidget* notebook_ = nullptr;
  NavigationListPage* listPage_ = nullptr;
  ButtonPage* buttonPage_ = nullptr;
  ButtonBar* xinavigator_ = nullptr;
  ButtonBar* buttonnavigator_ = nullptr;
  PanelStatusBar* sbar_ = nullptr;
  HintTracker* hints_ = nullptr;
  TfslideDialog* fslide_ = nullptr;
  TfaboutDialog* about_ = nullptr;
};

}  // namespace glintex::gui
