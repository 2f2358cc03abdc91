// The template library's windows bind to the core: F12 opens the non-modal
// Buttons Folder dialog over a usable main window, its list and buttons reach
// the dialog model, and the delete buttons beside the pickers delete the
// chosen template.
#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "gui/port/NamedWidget.h"
#include "gui/shell/PanelStatusBar.h"
#include "gui/templates/ButtonsFolderDialogWindow.h"

using glintex::gui::NamedChild;

class ButtonsFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void f12OpensTheDialogAndOkSwitches();
  void doubleClickSwitchesAndAnEmptyListDisablesOk();
  void deleteButtonRemovesTheChosenTemplate();
};

namespace {

struct Fixture : glintex::testing::MainWindowFixture {
  Fixture() {
    window.show();
    window.activateWindow();  // shortcuts go to the active window
  }
  glintex::gui::ButtonsFolderDialogWindow& Dialog() { return window.buttonsFolderDialog(); }
  QListWidget* List() { return NamedChild<QListWidget>(Dialog(), "folderList"); }
  QPushButton* DialogButton(const char* name) { return NamedChild<QPushButton>(Dialog(), name); }
  // Two more folders with a template each, known to the dialog.
  std::vector<std::string> KnownFolders() {
    std::vector<std::string> known;
    for (const char* name : {"first", "second"}) {
      known.push_back(program.MakeFolder(name));
      glintex::WritePicture(known.back() + "/t.png", glintex::Bitmap(30, 10, 0x808080));
    }
    form.templates.buttonsFolderDialog.SetItems(known);
    return known;
  }
  // F12 on the active main window; true once the dialog is up and active.
  bool OpenDialog() {
    window.activateWindow();
    if (!QTest::qWaitFor([this] { return window.isActiveWindow(); })) return false;
    QTest::keyClick(&window, Qt::Key_F12);
    return QTest::qWaitForWindowExposed(&Dialog()) &&
           QTest::qWaitFor([this] { return Dialog().isActiveWindow(); });
  }
};

}  // namespace

void ButtonsFolderTest::f12OpensTheDialogAndOkSwitches() {
  Fixture f;
  QVERIFY(f.Up());
  const std::vector<std::string> known = f.KnownFolders();
  f.form.shell.workshopNavigatorVisible = true;
  f.window.Refresh();
  QVERIFY(f.OpenDialog());
  QVERIFY(!f.Dialog().isModal());
  QCOMPARE(f.Dialog().windowTitle(), QStringLiteral("Buttons Folder"));
  QVERIFY(!f.Find<QWidget>("workshopNavigator")->isVisible());
  QCOMPARE(f.List()->count(), 2);
  QCOMPARE(f.List()->item(1)->text(), QString::fromStdString(known[1]));
  QCOMPARE(f.List()->selectionMode(), QAbstractItemView::ExtendedSelection);

  // The user picks the second entry; OK switches to it and closes the dialog.
  const QRect second = f.List()->visualItemRect(f.List()->item(1));
  QTest::mouseClick(f.List()->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
  QVERIFY(f.form.templates.buttonsFolderDialog.IsSelected(1));
  QTest::mouseClick(f.DialogButton("okButton"), Qt::LeftButton);
  QCOMPARE(f.form.folders.ButtonsFolder, known[1]);
  QVERIFY(!f.Dialog().isVisible());
  QCOMPARE(f.window.statusBar().Text(2),
           QStringLiteral("Buttons Folder: ") + QString::fromStdString(known[1]));
}

void ButtonsFolderTest::doubleClickSwitchesAndAnEmptyListDisablesOk() {
  Fixture f;
  QVERIFY(f.Up());
  const std::vector<std::string> known = f.KnownFolders();
  QVERIFY(f.OpenDialog());
  const QRect first = f.List()->visualItemRect(f.List()->item(0));
  // A double-click is a click followed by the double-click event.
  QTest::mouseClick(f.List()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
  QTest::mouseDClick(f.List()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
  QCOMPARE(f.form.folders.ButtonsFolder, known[0]);
  QVERIFY(!f.Dialog().isVisible());

  // Remove empties the list; OK is then disabled and the folder stays.
  QVERIFY(f.OpenDialog());
  f.List()->selectAll();
  QTest::mouseClick(f.DialogButton("removeButton"), Qt::LeftButton);
  QCOMPARE(f.List()->count(), 0);
  QVERIFY(f.form.templates.buttonsFolderDialog.Items().empty());
  QVERIFY(!f.DialogButton("okButton")->isEnabled());
  QCOMPARE(f.form.folders.ButtonsFolder, known[0]);

  QTest::mouseClick(f.DialogButton("cancelButton"), Qt::LeftButton);
  QVERIFY(!f.Dialog().isVisible());
  QVERIFY(!f.form.templates.buttonsFolderDialog.Visible());
}

void ButtonsFolderTest::deleteButtonRemovesTheChosenTemplate() {
  Fixture f;
  QVERIFY(f.Up());
  QTest::mouseClick(f.Find<QPushButton>("wizardNextButton"), Qt::LeftButton);  // the Button sub-page
  auto* deleteNormalButton = f.Find<QToolButton>("deleteNormalButton");
  QVERIFY(deleteNormalButton->isEnabled());
  // The closed picker paints its chosen row, which names the chosen template.
  QVERIFY(QTest::qWaitFor([&] { return f.form.buttons.NormalTemplateFile.ends_with("a.png"); }));
  const std::string chosen = f.form.buttons.NormalTemplateFile;

  bool asked = false;
  QString question;
  glintex::testing::WhenModalShows(
      glintex::testing::AnyMessageBox(),
      [&](QWidget& box) {
        auto& message = static_cast<QMessageBox&>(box);
        question = message.text();
        QTest::mouseClick(message.button(QMessageBox::Yes), Qt::LeftButton);
      },
      asked);
  QTest::mouseClick(deleteNormalButton, Qt::LeftButton);
  QVERIFY(asked);
  QCOMPARE(question, QStringLiteral("Delete button from folder?"));
  QVERIFY(!std::filesystem::exists(chosen));
  QCOMPARE(f.form.buttons.tables.TemplateCount, 1);
  QCOMPARE(f.Find<QComboBox>("normalPicker")->count(), 1);
}

QTEST_MAIN(ButtonsFolderTest)
#include "buttons_folder_test.moc"
