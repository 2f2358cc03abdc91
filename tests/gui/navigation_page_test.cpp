// The list page and the entry dialog bind to the core's navigation list:
// Add through the real dialog, every way the dialog closes, selection, moves,
// the double click, and the orientation and space settings.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "MainWindowFixture.h"
#include "app/Tmainform.h"
#include "gui/MainWindow.h"
#include "gui/QtUi.h"
#include "gui/TfslideDialog.h"

using glintex::Tmainform;
using glintex::TNavItem;
using glintex::gui::MainWindow;
using glintex::gui::QtUi;

class NavigationPageTest : public QObject {
  Q_OBJECT

 private slots:
  void addThroughTheEntryDialog_data();
  void addThroughTheEntryDialog();
  void listFollowsSelectionAndMoves();
  void doubleClickEditsTheClickedEntry();
  void orientationAndSpace();
};

namespace {

struct Fixture : glintex::testing::MainWindowFixture {
  Fixture() { window.show(); }
  QTreeWidget* List() { return Find<QTreeWidget>("navilist"); }
  QStringList Row(int row) {
    QStringList cells;
    for (int column = 0; column < 4; ++column) cells << List()->topLevelItem(row)->text(column);
    return cells;
  }
};

// Runs `drive` on the entry dialog as soon as it is up and active; reports
// whether it ever came up. Left open, the dialog would block the test, so a
// dialog that never activates is closed.
void WhenDialogShows(const std::function<void(QDialog&)>& drive, bool& shown) {
  QTimer::singleShot(0, [drive, &shown] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->objectName() != QLatin1String("Tfslide")) return;
    dialog->activateWindow();
    if (!QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); })) {
      dialog->close();
      return;
    }
    shown = true;
    drive(*dialog);
  });
}

template <typename T>
T* In(QDialog& dialog, const char* name) {
  return dialog.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

void NavigationPageTest::addThroughTheEntryDialog_data() {
  QTest::addColumn<QString>("closing");
  QTest::addColumn<int>("rows");
  QTest::newRow("OK") << "ok" << 1;
  QTest::newRow("Cancel") << "cancel" << 0;
  QTest::newRow("Escape") << "escape" << 0;
  QTest::newRow("window frame") << "frame" << 0;
}

void NavigationPageTest::addThroughTheEntryDialog() {
  QFETCH(QString, closing);
  QFETCH(int, rows);
  Fixture f;
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  bool shown = false;
  bool urlCaretAtEnd = false;
  WhenDialogShows(
      [&](QDialog& dialog) {
        QTest::keyClicks(In<QLineEdit>(dialog, "ename"), "Home");
        // Choosing FTP rewrites the URL box's prefix through the model.
        In<QComboBox>(dialog, "elink")->setCurrentIndex(1);
        auto* url = In<QLineEdit>(dialog, "eurl");
        url->setFocus(Qt::MouseFocusReason);
        urlCaretAtEnd = url->cursorPosition() == url->text().size() && !url->hasSelectedText();
        QTest::keyClicks(url, "example.com");
        QTest::keyClicks(In<QComboBox>(dialog, "cblink")->lineEdit(), "_top");
        QTest::keyClicks(In<QLineEdit>(dialog, "ealt"), "Start page");
        if (closing == "ok") QTest::mouseClick(In<QPushButton>(dialog, "bb2"), Qt::LeftButton);
        if (closing == "cancel") QTest::mouseClick(In<QPushButton>(dialog, "bb1"), Qt::LeftButton);
        if (closing == "escape") QTest::keyClick(&dialog, Qt::Key_Escape);
        if (closing == "frame") dialog.close();
      },
      shown);
  QTest::mouseClick(f.Find<QPushButton>("sb1"), Qt::LeftButton);

  QVERIFY(shown);
  QVERIFY(urlCaretAtEnd);
  QCOMPARE(f.form.fslide.Outcome(), rows);
  QVERIFY(!f.form.fslide.IsOpen());
  QCOMPARE(f.form.project.ProjectChanged, rows == 1);
  QCOMPARE(f.List()->topLevelItemCount(), rows);
  if (rows == 1) {
    const TNavItem expected{"Home", "ftp://example.com", "_top", "Start page"};
    QCOMPARE(f.form.navigation.Entries().at(0), expected);
    QCOMPARE(f.Row(0), QStringList({"Home", "ftp://example.com", "_top", "Start page"}));
  }
}

void NavigationPageTest::listFollowsSelectionAndMoves() {
  Fixture f;
  f.form.navigation.SetEntries({{"A", "", "", ""}, {"B", "", "", ""}, {"C", "", "", ""}});
  f.window.Refresh();
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  QTreeWidget* list = f.List();
  QCOMPARE(list->topLevelItemCount(), 3);
  QVERIFY(list->selectedItems().isEmpty());

  // A click on a row selects the entry in the core.
  const QRect row2 = list->visualItemRect(list->topLevelItem(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row2.center());
  QCOMPARE(f.form.navigation.Selected(), std::optional<std::size_t>(2));

  // Move Up: the core moves it, the list shows the new order and selection.
  QTest::mouseClick(f.Find<QPushButton>("SB3"), Qt::LeftButton);
  QCOMPARE(f.Row(1).first(), QStringLiteral("C"));
  QCOMPARE(f.Row(2).first(), QStringLiteral("B"));
  QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem*>({list->topLevelItem(1)}));
  QVERIFY(f.form.project.ProjectChanged);

  // Remove deletes the selected entry and leaves nothing selected.
  QTest::mouseClick(f.Find<QPushButton>("SB2"), Qt::LeftButton);
  QCOMPARE(list->topLevelItemCount(), 2);
  QCOMPARE(f.Row(1).first(), QStringLiteral("B"));
  QVERIFY(list->selectedItems().isEmpty());
  QCOMPARE(f.form.navigation.Selected(), std::nullopt);
}

void NavigationPageTest::doubleClickEditsTheClickedEntry() {
  Fixture f;
  f.form.navigation.SetEntries({{"A", "", "", ""}, {"B", "http://b.example", "_self", "bee"}});
  f.window.Refresh();
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  QTreeWidget* list = f.List();
  bool shown = false;
  QString caption, url, target;
  WhenDialogShows(
      [&](QDialog& dialog) {
        caption = In<QLineEdit>(dialog, "ename")->text();
        url = In<QLineEdit>(dialog, "eurl")->text();
        target = In<QComboBox>(dialog, "cblink")->currentText();
        QTest::keyClick(&dialog, Qt::Key_Escape);
      },
      shown);
  const QRect row1 = list->visualItemRect(list->topLevelItem(1));
  // A double click comes after the first click of the pair.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
  QVERIFY(shown);
  QCOMPARE(caption, QStringLiteral("B"));
  QCOMPARE(url, QStringLiteral("http://b.example"));
  QCOMPARE(target, QStringLiteral("_self"));
  QCOMPARE(f.form.fslide.Outcome(), 0);
}

void NavigationPageTest::orientationAndSpace() {
  Fixture f;
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  auto* horizontal = f.Find<QCheckBox>("rbhorizontal");
  auto* vertical = f.Find<QCheckBox>("rbvertical");
  QVERIFY(horizontal->isChecked());
  QVERIFY(!vertical->isChecked());

  QTest::mouseClick(vertical, Qt::LeftButton);
  QVERIFY(f.form.navigation.rbvertical());
  QVERIFY(!horizontal->isChecked());  // the core unchecked it
  QTest::mouseClick(vertical, Qt::LeftButton);
  QVERIFY(!vertical->isChecked());
  QVERIFY(!horizontal->isChecked());  // both may be unchecked

  auto* slider = f.Find<QSlider>("TrackBar");
  QCOMPARE(slider->maximum(), 25);
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_End);
  QCOMPARE(f.form.navigation.TrackBar(), 25);
  QCOMPARE(f.Find<QLabel>("lspace")->text(), QStringLiteral("25"));
  QVERIFY(!f.form.project.ProjectChanged);
}

QTEST_MAIN(NavigationPageTest)
#include "navigation_page_test.moc"
