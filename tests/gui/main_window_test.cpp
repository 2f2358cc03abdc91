// The main window binds to the core: its fixed client area, the shortcut of
// a hidden menu item, the status bar's panels, the translucency button, the
// close query and the recent projects of the File menu.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "app/MainForm.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/port/WindowTexts.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/PanelStatusBar.h"
#include "project/RecentProjects.h"
#include "project/glx/ProjectFiles.h"

using glintex::gui::NamedChild;
using glintex::MainForm;
using glintex::gui::MainWindow;
using glintex::gui::PanelStatusBar;
using glintex::gui::QtUi;

// QtTest runs each private slot as a test. A slot ending in _data fills rows that QFETCH reads in
// the slot of the same name without the suffix, and that slot runs once for each row.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void clientAreaIsFixed();
  void languageReachesEveryControl();
  void hiddenItemShortcutFollowsItsState();
  void statusBarReportsThePanelUnderTheMouse_data();
  void statusBarReportsThePanelUnderTheMouse();
  void aTextTooLongForItsPanelIsWholeInItsTooltip();
  void panelThreeRunsDefaultButtonsFolder();
  void translucencyButtonToggles();
  void closingAsksAboutUnsavedChanges_data();
  void closingAsksAboutUnsavedChanges();
  void historyEntriesOpenTheirProjects();
  void aMisspeltControlNameFailsLoudly();
};

namespace {

// A main window bound to a fresh core, shown and active.
struct Fixture : glintex::testing::MainWindowFixture {
  // Showing and activating the window in the constructor means every test built on this fixture
  // starts with a visible window. Tests that press keys still wait until the activation has taken
  // effect.
  Fixture() {
    window.show();
    window.activateWindow();  // shortcuts go to the active window
  }
};

}  // namespace

void MainWindowTest::clientAreaIsFixed() {
  Fixture f;
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  // The central widget must keep the fixed 789 by 584 client size, which the bars checked below
  // share among themselves.
  QCOMPARE(f.window.centralWidget()->size(), QSize(789, 584));
  // Equal minimum and maximum sizes leave the user no way to resize the window.
  QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
  QVERIFY(!(f.window.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
  QCOMPARE(f.window.windowTitle(), QStringLiteral("Glintex"));
  // Top bar, page area and the bars at the bottom share the client area.
  QCOMPARE(f.Find<QWidget>("topBar")->height(), 36);
  QCOMPARE(f.Find<QWidget>("wizardNavigator")->height(), 42);
  QCOMPARE(f.Find<QWidget>("statusBar")->height(), 19);
  // The page area gets what the three bars leave: 584 - 36 - 42 - 19 = 487 pixels.
  QCOMPARE(f.Find<QWidget>("pageArea")->height(), 584 - 36 - 42 - 19);
  QVERIFY(f.Find<QWidget>("wizardNavigator")->isVisible());
  QVERIFY(!f.Find<QWidget>("workshopNavigator")->isVisible());
  QVERIFY(!f.Find<QPushButton>("exportToHtmlButton")->isEnabled());
  for (const char* name : {"navigationButton", "workshopButton", "exitButton"}) {
    QCOMPARE(f.Find<QPushButton>(name)->size(), QSize(105, 33));
  }
}

void MainWindowTest::languageReachesEveryControl() {
  Fixture f;
  // With no overrides set, applying the language yields an empty list.
  QCOMPARE(f.window.ApplyLanguage(), QStringList());

  // One key may serve several controls; a list role fills the headings.
  f.form.texts.SetOverride("Navigate", "Back", "Zurueck");
  f.form.texts.SetOverride("Navigate", "URL", "Adresse");
  f.form.texts.SetOverride("Mainmenu", "File", "Datei");
  f.window.ApplyLanguage();
  QCOMPARE(f.Find<QPushButton>("wizardBackButton")->text(), QStringLiteral("Zurueck"));
  QCOMPARE(f.Find<QPushButton>("workshopBackButton")->text(), QStringLiteral("Zurueck"));
  auto* list = NamedChild<QTreeWidget>(f.window, "navigationList");
  QCOMPARE(list->headerItem()->text(1), QStringLiteral("Adresse"));
  // Relabelling a heading leaves the column width as it was.
  QCOMPARE(list->columnWidth(1), 260);
  QCOMPARE(NamedChild<QMenu>(f.window, "fileMenu")->title(), QStringLiteral("Datei"));
}

void MainWindowTest::hiddenItemShortcutFollowsItsState() {
  Fixture f;
  // Key clicks reach shortcuts only once the window is active, and activation may land later than
  // the request made in the fixture.
  QVERIFY(QTest::qWaitFor([&] { return f.window.isActiveWindow(); }));
  auto* item = f.Find<QAction>("previousButtonsFolderItem");
  QVERIFY(item != nullptr);
  QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F11));
  // Hidden: its place in the File menu (after "Buttons Folder") shows nothing.
  const QList<QAction*> file = f.Find<QMenu>("fileMenu")->actions();
  // The item is not among the File menu's actions, yet the Ctrl+F11 shortcut below still triggers
  // it.
  QVERIFY(!file.contains(item));
  // Position 8 holds an action named after the hidden item, and both it and the entry before it at
  // 7 stay invisible.
  QCOMPARE(file.at(8)->objectName(), QStringLiteral("previousButtonsFolderItemStandIn"));
  QVERIFY(!file.at(7)->isVisible());
  QVERIFY(!file.at(8)->isVisible());
  QSignalSpy triggered(item, &QAction::triggered);

  // The previous buttons folder becomes current again.
  const std::string previous = f.program.MakeFolder("previous");
  glintex::WritePicture(previous + "/c.png", glintex::Bitmap(30, 10, 0x808080));
  f.form.folders.PreviousButtonsFolder = previous;
  // The keystroke goes to the window itself, since the menu is never opened.
  QTest::keyClick(&f.window, Qt::Key_F11, Qt::ControlModifier);
  QCOMPARE(triggered.count(), 1);
  QCOMPARE(f.form.folders.ButtonsFolder, previous);

  // The core disables it: the shortcut does nothing.
  f.form.shell.PreviousButtonsFolderItemEnabled = false;
  // Refresh carries the core's disabled state over to the action, so the same keystroke leaves the
  // trigger count at 1.
  f.window.Refresh();
  QTest::keyClick(&f.window, Qt::Key_F11, Qt::ControlModifier);
  QCOMPARE(triggered.count(), 1);
}

void MainWindowTest::statusBarReportsThePanelUnderTheMouse_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("panel");
  QTest::addColumn<int>("cursor");
  const int arrow = Qt::ArrowCursor;
  const int hand = Qt::PointingHandCursor;
  QTest::newRow("first panel") << 789 << 10 << 0 << arrow;
  // At width 789, x = 149 still reports panel 0, so panel 1 starts no earlier than x = 150.
  QTest::newRow("last pixel of panel 0") << 789 << 149 << 0 << arrow;
  QTest::newRow("path panel") << 789 << 450 << 2 << arrow;
  QTest::newRow("panel 3") << 789 << 650 << 3 << hand;
  // On a bar wider than its panels, a click to the right of them all still reports panel 3, the
  // last one.
  QTest::newRow("right of all panels") << 1000 << 950 << 3 << hand;
}

void MainWindowTest::statusBarReportsThePanelUnderTheMouse() {
  QFETCH(int, width);
  QFETCH(int, x);
  QFETCH(int, panel);
  QFETCH(int, cursor);
  PanelStatusBar bar;
  bar.resize(width, PanelStatusBar::kHeight);
  bar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&bar));
  QSignalSpy clicked(&bar, &PanelStatusBar::panelClicked);

  // Using half of kHeight keeps the point vertically inside the bar.
  const QPoint at(x, PanelStatusBar::kHeight / 2);
  QTest::mouseMove(&bar, at);
  // Only panel 3 shows the pointing hand. The cursor shape is compared as an int because the data
  // column holds ints.
  QCOMPARE(static_cast<int>(bar.cursor().shape()), cursor);
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, at);
  QCOMPARE(clicked.count(), 1);
  // The first argument of the first emitted signal is the index of the clicked panel.
  QCOMPARE(clicked.first().first().toInt(), panel);
}

// A status text longer than its panel keeps its start and end on the bar,
// and the whole of it is the panel's tooltip; a text that fits has none.
void MainWindowTest::aTextTooLongForItsPanelIsWholeInItsTooltip() {
  PanelStatusBar bar;
  bar.resize(800, PanelStatusBar::kHeight);
  // A folder name of 120 characters pushes the saved message far past what its panel can show on
  // an 800-pixel bar.
  const std::string folder(120, 'f');
  const std::string saved = "Saved template XCA1CQ97 in /home/user/" + folder + "/Buttons";
  bar.SetTexts({"100 X 25", "", "Buttons folder: /short", saved});
  const int panel3 = bar.PanelRect(3).center().x();
  QCOMPARE(bar.ToolTipAt(panel3), QString::fromStdString(saved));
  // Panel 0's short size text and panel 2's short folder text both fit, so neither panel has a
  // tooltip.
  QCOMPARE(bar.ToolTipAt(bar.PanelRect(0).center().x()), QString());
  QCOMPARE(bar.ToolTipAt(bar.PanelRect(2).center().x()), QString());
  // Replacing the texts with one that fits clears panel 3's tooltip.
  bar.SetTexts({"", "", "", "Default Buttons Folder"});
  QCOMPARE(bar.ToolTipAt(panel3), QString());
}

void MainWindowTest::panelThreeRunsDefaultButtonsFolder() {
  Fixture f;
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  auto* item = f.Find<QAction>("defaultButtonsFolderItem");
  QSignalSpy triggered(item, &QAction::triggered);
  // Making another folder current first lets the test see the click switch back to the default.
  const std::string other = f.program.MakeFolder("other");
  glintex::WritePicture(other + "/c.png", glintex::Bitmap(30, 10, 0x808080));
  f.form.folders.ButtonsFolder = other;
  PanelStatusBar& bar = f.window.statusBar();
  // x = 20 falls in panel 0, which runs nothing. y = 9 is near the middle of the 19-pixel bar.
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(20, 9));
  QCOMPARE(triggered.count(), 0);
  // Five pixels from the right edge lies inside panel 3, the last panel.
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar.width() - 5, 9));
  QCOMPARE(triggered.count(), 1);
  QCOMPARE(f.form.folders.ButtonsFolder, f.form.folders.DefaultButtonsFolder);
  // Panel 2 then ends its text with the default folder.
  QVERIFY(bar.Text(2).endsWith(QString::fromStdString(f.form.folders.DefaultButtonsFolder)));
}

void MainWindowTest::closingAsksAboutUnsavedChanges_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("closes");
  QTest::newRow("Cancel keeps the program open") << "Cancel" << false;
  QTest::newRow("No closes without saving") << "No" << true;
}

void MainWindowTest::closingAsksAboutUnsavedChanges() {
  QFETCH(QString, answer);
  QFETCH(bool, closes);
  Fixture f;
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  // A changed project is what makes closing ask the question.
  f.form.project.ProjectChanged = true;
  bool asked = false;
  QString question;
  glintex::testing::WhenModalShows(
      glintex::testing::AnyMessageBox(),
      [&](QWidget& box) {
        auto& message = static_cast<QMessageBox&>(box);
        question = message.text();
        for (QAbstractButton* button : message.buttons()) {
          // Button texts may carry '&' to mark a keyboard mnemonic, so it is dropped before
          // comparing with the row's answer.
          if (button->text().remove(QLatin1Char('&')) == answer) {
            QTest::mouseClick(button, Qt::LeftButton);
          }
        }
      },
      asked);
  // close() returns whether the window agreed to close. Cancel refuses, and No accepts without
  // saving.
  QCOMPARE(f.window.close(), closes);
  QVERIFY(asked);
  QCOMPARE(question, QStringLiteral("Save project changes?"));
  QCOMPARE(f.window.isVisible(), !closes);
  // Only an agreed close writes the settings.
  QCOMPARE(std::filesystem::exists(f.form.folders.SettingsFile()), closes);
}

void MainWindowTest::historyEntriesOpenTheirProjects() {
  glintex::testing::ThrowawayProgramFolder program;
  // The project file is written inside the throwaway program folder, so the history entry points
  // at a real file.
  const std::string project = program.dir.path().toStdString() + "/bar.glx";
  glintex::ProjectSnapshot saved;
  saved.entries = {{"Saved", "http://example.com", "", ""}};
  glintex::SaveProjectFile(saved, program.folders, project);
  // The history file gets key 1 naming the project and a blank key 2. Opening the menu is expected
  // to remove that blank key.
  std::ofstream(program.folders.ConfigFolder + glintex::RecentProjects::kFileName)
      << "[Glintex History Files]\n1=" << project << "\n2=\n";
  QtUi ui;
  MainForm form{ui, program.folders, glintex::MakeSeededRandomSource(1)};
  MainWindow window{form, ui};
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  // The entry sits at position 9 of the File menu, between separators.
  auto* file = NamedChild<QMenu>(window, "fileMenu");
  const QList<QAction*> items = file->actions();
  QVERIFY(items.at(9)->isSeparator());
  // The first history entry carries the mnemonic "&1 " in front of the project's full path.
  QCOMPARE(items.at(10)->text(), QStringLiteral("&1 ") + QString::fromStdString(project));
  QVERIFY(items.at(11)->isSeparator());
  // Exit stays the last item of the menu, after the history block.
  QCOMPARE(items.last()->objectName(), QStringLiteral("exitItem"));

  // Opening the menu tidies the history file: the blanked key goes.
  file->popup(window.mapToGlobal(QPoint(0, 0)));
  // Popping up the menu runs the work done when it shows, which rewrites the history file. Hiding
  // it again keeps it from blocking the rest of the test.
  file->hide();
  std::ifstream hst(program.folders.ConfigFolder + glintex::RecentProjects::kFileName);
  const std::string text((std::istreambuf_iterator<char>(hst)), std::istreambuf_iterator<char>());
  // Rereading the file after the popup confirms that the blank key 2 is gone.
  QVERIFY(text.find("2=") == std::string::npos);

  // Triggering the entry loads the project: the title gains its file name, the list gains its
  // saved entry, and Save becomes enabled.
  items.at(10)->trigger();
  QCOMPARE(window.windowTitle(), QStringLiteral("Glintex - bar.glx"));
  QCOMPARE(NamedChild<QTreeWidget>(window, "navigationList")->topLevelItem(0)->text(0),
           QStringLiteral("Saved"));
  QVERIFY(NamedChild<QAction>(window, "saveItem")->isEnabled());
}

void MainWindowTest::translucencyButtonToggles() {
  Fixture f;
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  auto* button = f.Find<QToolButton>("translucencyButton");
  // The window starts fully opaque.
  QCOMPARE(f.window.windowOpacity(), 1.0);
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(f.form.shell.translucent);
  // The first click sets the opacity to 200/255, about 0.78. The second click restores 1.0.
  QCOMPARE(f.window.windowOpacity(), 200.0 / 255.0);
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(!f.form.shell.translucent);
  QCOMPARE(f.window.windowOpacity(), 1.0);
}

void MainWindowTest::aMisspeltControlNameFailsLoudly() {
  glintex::testing::MainWindowFixture f;
  QVERIFY(NamedChild<QPushButton>(f.window, "wizardNextButton") != nullptr);
  // NamedChild throws std::logic_error, rather than returning null, for a name that matches no
  // child.
  QVERIFY_THROWS_EXCEPTION(std::logic_error, NamedChild<QPushButton>(f.window, "wizardNextButtn"));
  // The right name with the wrong kind of control is no match either.
  QVERIFY_THROWS_EXCEPTION(std::logic_error, NamedChild<QMenu>(f.window, "wizardNextButton"));
  // ControlInWindow throws the same error for a name it cannot find.
  QVERIFY_THROWS_EXCEPTION(std::logic_error,
                           glintex::gui::ControlInWindow(f.window, QStringLiteral("noSuchItem")));
  // Controls of a dialog parented to the window are not the window's own.
  QVERIFY_THROWS_EXCEPTION(std::logic_error,
                           glintex::gui::ControlInWindow(f.window, QStringLiteral("captionLabel")));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
