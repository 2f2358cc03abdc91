// The list page and the entry dialog bind to the core's navigation list:
// Add through the real dialog, every way the dialog closes, selection, moves,
// the double click, and the orientation and space settings.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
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
#include "app/MainForm.h"
#include "gui/nav/EntryDialogWindow.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/shell/MainWindow.h"

using glintex::gui::NamedChild;
using glintex::MainForm;
using glintex::NavItem;
using glintex::gui::MainWindow;
using glintex::gui::QtUi;

class NavigationPageTest : public QObject {
  Q_OBJECT

 private slots:
  void addThroughTheEntryDialog_data();
  void addThroughTheEntryDialog();
  void listFollowsSelectionAndMoves();
  void doubleClickEditsTheClickedEntry();
  void subEntriesSitIndentedUnderTheirEntry();
  void orientationAndSpace();
};

namespace {

struct Fixture : glintex::testing::MainWindowFixture {
  Fixture() { window.show(); }
  QTreeWidget* List() { return Find<QTreeWidget>("navigationList"); }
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
    if (dialog == nullptr || dialog->objectName() != QLatin1String("EntryDialog")) return;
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
  return NamedChild<T>(dialog, QString::fromLatin1(name));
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
  QString title;
  WhenDialogShows(
      [&](QDialog& dialog) {
        title = dialog.windowTitle();
        QTest::keyClicks(In<QLineEdit>(dialog, "captionEdit"), "Home");
        // Choosing FTP rewrites the URL box's prefix through the model.
        In<QComboBox>(dialog, "linkTypeBox")->setCurrentIndex(1);
        auto* url = In<QLineEdit>(dialog, "urlEdit");
        url->setFocus(Qt::MouseFocusReason);
        urlCaretAtEnd = url->cursorPosition() == url->text().size() && !url->hasSelectedText();
        QTest::keyClicks(url, "example.com");
        QTest::keyClicks(In<QComboBox>(dialog, "targetBox")->lineEdit(), "_top");
        QTest::keyClicks(In<QLineEdit>(dialog, "altTextEdit"), "Start page");
        if (closing == "ok") QTest::mouseClick(In<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        if (closing == "cancel") QTest::mouseClick(In<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        if (closing == "escape") QTest::keyClick(&dialog, Qt::Key_Escape);
        if (closing == "frame") dialog.close();
      },
      shown);
  QTest::mouseClick(f.Find<QPushButton>("addButton"), Qt::LeftButton);

  QVERIFY(shown);
  QCOMPARE(title, QStringLiteral("Add Button"));
  QVERIFY(urlCaretAtEnd);
  QCOMPARE(f.form.entryDialog.Outcome(), rows);
  QVERIFY(!f.form.entryDialog.IsOpen());
  QCOMPARE(f.form.project.ProjectChanged, rows == 1);
  QCOMPARE(f.List()->topLevelItemCount(), rows);
  if (rows == 1) {
    const NavItem expected{"Home", "ftp://example.com", "_top", "Start page"};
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
  QTest::mouseClick(f.Find<QPushButton>("moveUpButton"), Qt::LeftButton);
  QCOMPARE(f.Row(1).first(), QStringLiteral("C"));
  QCOMPARE(f.Row(2).first(), QStringLiteral("B"));
  QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem*>({list->topLevelItem(1)}));
  QVERIFY(f.form.project.ProjectChanged);

  // Remove deletes the selected entry and leaves nothing selected.
  QTest::mouseClick(f.Find<QPushButton>("removeButton"), Qt::LeftButton);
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
  QString caption, url, target, title;
  WhenDialogShows(
      [&](QDialog& dialog) {
        title = dialog.windowTitle();
        caption = In<QLineEdit>(dialog, "captionEdit")->text();
        url = In<QLineEdit>(dialog, "urlEdit")->text();
        target = In<QComboBox>(dialog, "targetBox")->currentText();
        QTest::keyClick(&dialog, Qt::Key_Escape);
      },
      shown);
  const QRect row1 = list->visualItemRect(list->topLevelItem(1));
  // A double click comes after the first click of the pair.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
  QVERIFY(shown);
  QCOMPARE(title, QStringLiteral("Edit Button"));
  QCOMPARE(caption, QStringLiteral("B"));
  QCOMPARE(url, QStringLiteral("http://b.example"));
  QCOMPARE(target, QStringLiteral("_self"));
  QCOMPARE(f.form.entryDialog.Outcome(), 0);
}

void NavigationPageTest::subEntriesSitIndentedUnderTheirEntry() {
  Fixture f;
  f.form.navigation.SetEntries({{"A", "", "", ""}, {"B", "", "", ""}, {"C", "", "", ""}});
  f.window.Refresh();
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  QTreeWidget* list = f.List();

  // Make Sub-entry puts B under A; the list shows it indented and selected.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(list->topLevelItem(1)).center());
  QTest::mouseClick(f.Find<QPushButton>("makeSubEntryButton"), Qt::LeftButton);
  QCOMPARE(list->topLevelItemCount(), 2);
  QTreeWidgetItem* a = list->topLevelItem(0);
  QCOMPARE(a->childCount(), 1);
  QTreeWidgetItem* b = a->child(0);
  QCOMPARE(b->text(0), QStringLiteral("B"));
  QVERIFY(b->isExpanded() || a->isExpanded());
  QVERIFY(list->visualItemRect(b).left() > list->visualItemRect(a).left());
  QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem*>({b}));
  QCOMPARE(f.form.navigation.Entries().at(0).subEntries.size(), std::size_t{1});

  // Clicking C selects row 2 of the core (A, B, C); clicking B selects row 1.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(list->topLevelItem(1)).center());
  QCOMPARE(f.form.navigation.Selected(), std::optional<std::size_t>(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(b).center());
  QCOMPARE(f.form.navigation.Selected(), std::optional<std::size_t>(1));

  // Move Out makes it an entry again, after A.
  QTest::mouseClick(f.Find<QPushButton>("moveOutButton"), Qt::LeftButton);
  QCOMPARE(list->topLevelItemCount(), 3);
  QCOMPARE(list->topLevelItem(0)->childCount(), 0);
  QCOMPARE(f.Row(1).first(), QStringLiteral("B"));
  QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem*>({list->topLevelItem(1)}));
}

void NavigationPageTest::orientationAndSpace() {
  Fixture f;
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  auto* horizontal = f.Find<QRadioButton>("horizontalCheck");
  auto* vertical = f.Find<QRadioButton>("verticalCheck");
  QVERIFY(horizontal->isChecked());
  QVERIFY(!vertical->isChecked());

  QTest::mouseClick(vertical, Qt::LeftButton);
  QVERIFY(f.form.navigation.VerticalChecked());
  QVERIFY(!horizontal->isChecked());  // the core unchecked it
  // A click on the chosen one keeps it: the bar is laid out one way or the other.
  QTest::mouseClick(vertical, Qt::LeftButton);
  QVERIFY(vertical->isChecked());
  QVERIFY(f.form.navigation.VerticalChecked());
  QVERIFY(!horizontal->isChecked());
  QTest::mouseClick(horizontal, Qt::LeftButton);
  QVERIFY(horizontal->isChecked());
  QVERIFY(!vertical->isChecked());

  auto* slider = f.Find<QSlider>("spaceSlider");
  QCOMPARE(slider->maximum(), 25);
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_End);
  QCOMPARE(f.form.navigation.Space(), 25);
  QCOMPARE(f.Find<QLabel>("spaceLabel")->text(), QStringLiteral("25"));
  QVERIFY(!f.form.project.ProjectChanged);
}

QTEST_MAIN(NavigationPageTest)
#include "navigation_page_test.moc"
