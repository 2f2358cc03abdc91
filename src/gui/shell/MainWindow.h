#pragma once
// The main window `MainForm`: the top bar, the page area `pageArea` with the
// editor, the new-button page and the navigation wizard, the two navigators,
// the status bar and the menu, bound to the core's MainForm (which it does
// not own).
// Clicks go to the core's handlers; Refresh() redraws everything from the
// core's state. Creating the window runs the core's creation step; the
// first time the page area is entered, the buttons folder is scanned.
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <string>

#include "app/MainForm.h"
#include "gui/port/HandlerCall.h"

class QStackedWidget;

namespace glintex::gui {

class ButtonBar;
class ButtonPageView;
class EditorDialogWindows;
class EditorPage;
class ExportPageView;
class MouseAreaTracker;
class HistoryMenu;
class NavigationListPage;
class NewButtonPageView;
class PanelStatusBar;
class QtUi;
class AboutDialogWindow;
class ButtonsFolderNameDialogWindow;
class ButtonsFolderDialogWindow;
class EntryDialogWindow;
class PicturePreviewWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The client area below the menu bar.
  static constexpr int kClientWidth = 789;
  static constexpr int kClientHeight = 584;

  MainWindow(MainForm& form, QtUi& ui);
  ~MainWindow() override;

  void Refresh();
  // Puts the language's texts on the window; returns the table's control
  // names that the window does not hold (pages still to be built).
  QStringList ApplyLanguage();

  // "glintex FILE.glx": the project opened once the first scan has run.
  void OpenAtStart(const std::string& project);

  EntryDialogWindow& entryDialog() const { return *entryDialog_; }
  AboutDialogWindow& aboutBox() const { return *about_; }
  ButtonsFolderDialogWindow& buttonsFolderDialog() const { return *buttonsFolderDialog_; }
  PanelStatusBar& statusBar() const { return *statusBar_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildClientArea();
  QWidget* BuildPages();
  void BindBars();
  void BindMenu();
  void DisableUnbound();
  // The first time the page area is entered: the first scan.
  void EnterPageArea();
  // Runs a core handler of the window, then redraws. The one way from a
  // control to the core: every page and window gets it as its Runner().
  void Run(const std::function<void()>& handler);
  HandlerRunner Runner();
  // Connects the control or menu item `name` to `handler`.
  void Bind(const char* name, const std::function<void()>& handler);

  MainForm& form_;
  QtUi& ui_;
  ButtonBar* topBar_ = nullptr;
  QStackedWidget* pageArea_ = nullptr;
  QStackedWidget* wizardPages_ = nullptr;
  NavigationListPage* listPage_ = nullptr;
  ButtonPageView* buttonPage_ = nullptr;
  ExportPageView* exportPage_ = nullptr;
  NewButtonPageView* newButtonPage_ = nullptr;
  EditorPage* editorPage_ = nullptr;
  ButtonBar* wizardNavigator_ = nullptr;
  ButtonBar* workshopNavigator_ = nullptr;
  PanelStatusBar* statusBar_ = nullptr;
  MouseAreaTracker* mouseAreas_ = nullptr;
  EntryDialogWindow* entryDialog_ = nullptr;
  ButtonsFolderDialogWindow* buttonsFolderDialog_ = nullptr;
  ButtonsFolderNameDialogWindow* buttonsFolderNameDialog_ = nullptr;
  AboutDialogWindow* about_ = nullptr;
  PicturePreviewWindow* picturePreviewWindow_ = nullptr;  // with the Text dialog and the full-screen view
  EditorDialogWindows* editorDialogs_ = nullptr;
  HistoryMenu* history_ = nullptr;
  bool pageAreaEntered_ = false;
  std::string startProject_;
};

}  // namespace glintex::gui
