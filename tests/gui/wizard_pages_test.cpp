// The navigation wizard's Button and export sub-pages bind to the core: Next
// walks from the list to the Button sub-page and on to the code, the picture
// lists show rows painted by the core, and the Buttons Folder Name dialog
// closes only on what its model accepts.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTest>
#include <filesystem>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "app/MainForm.h"
#include "gui/nav/PicturePicker.h"
#include "gui/port/ImageConversion.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/shell/MainWindow.h"

using glintex::gui::NamedChild;
using glintex::Color;
using glintex::MainForm;
using glintex::gui::FromQColor;
using glintex::gui::MainWindow;
using glintex::gui::PicturePicker;
using glintex::gui::QtUi;
using glintex::testing::ThrowawayProgramFolder;

class WizardPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void nextWalksToTheCode();
  void pickerRowsArePaintedByTheCore();
  void subMenuButtonsAreChosenOnTheButtonPage();
  void nameDialogClosesOnlyOnAcceptedNames();
  void missingFolderWarningShowsOverTheExportPage();
  void thePageLanguageIsTypedOnTheExportPage();
};

namespace {

// A main window on its own program folder, up and past its first scan.
struct Fixture : glintex::testing::MainWindowFixture {
  Fixture() { window.show(); }
  QString SubPage() { return Find<QStackedWidget>("wizardPages")->currentWidget()->objectName(); }
  void Next() { QTest::mouseClick(Find<QPushButton>("wizardNextButton"), Qt::LeftButton); }
  // The Button sub-page, an entry, and the export sub-page for `htmlFolder`.
  void WalkToTheCode(const std::string& htmlFolder) {
    Next();
    form.navigation.SetEntries({{"Home", "http://example.com", "", "Start"}});
    form.exportPage.htmlFileLocation = htmlFolder;
    window.Refresh();
    Next();
  }
};

Color PixelAt(const QImage& image, QPoint at) { return FromQColor(image.pixelColor(at)); }

}  // namespace

void WizardPagesTest::nextWalksToTheCode() {
  Fixture f;
  QVERIFY(f.Up());
  f.Next();
  QCOMPARE(f.SubPage(), QStringLiteral("buttonPage"));
  QCOMPARE(f.Find<QComboBox>("sizeBox")->currentText(), QStringLiteral("60X20"));
  QCOMPARE(f.Find<QComboBox>("normalPicker")->count(), 2);
  QCOMPARE(f.Find<QLabel>("mouseOverPreview")->pixmap().size(), QSize(60, 20));
  QVERIFY(!f.Find<QPushButton>("exportToHtmlButton")->isEnabled());  // the list is empty

  // With no entries Next stays on the Button sub-page.
  f.Next();
  QCOMPARE(f.SubPage(), QStringLiteral("buttonPage"));

  const std::string site = f.program.MakeFolder("site");
  f.WalkToTheCode(site);
  QCOMPARE(f.SubPage(), QStringLiteral("exportPage"));
  QVERIFY(f.Find<QPushButton>("exportToHtmlButton")->isEnabled());
  auto* code = f.Find<QPlainTextEdit>("codeBox");
  const QString name = QString::fromStdString(f.form.exportPage.ButtonsFolderName);
  QVERIFY(code->toPlainText().contains(name + QStringLiteral("/normal_0.png")));
  QCOMPARE(f.Find<QLineEdit>("buttonsFolderNameEdit")->text(), name);
  QVERIFY(std::filesystem::exists(site + "/" + name.toStdString() + "/over_0.png"));

  // What the user types into the location box is the folder the next Next uses.
  const std::string other = f.program.MakeFolder("other");
  auto* location = f.Find<QLineEdit>("htmlLocationEdit");
  QCOMPARE(location->text(), QString::fromStdString(site));
  location->selectAll();
  QTest::keyClicks(location, QString::fromStdString(other));
  QCOMPARE(f.form.exportPage.htmlFileLocation, other);
  f.Next();
  QVERIFY(std::filesystem::exists(other + "/" + name.toStdString() + "/normal_0.png"));

  QTest::mouseClick(f.Find<QPushButton>("wizardBackButton"), Qt::LeftButton);
  QCOMPARE(f.SubPage(), QStringLiteral("buttonPage"));
  QVERIFY(code->toPlainText().isEmpty());
}

void WizardPagesTest::pickerRowsArePaintedByTheCore() {
  Fixture f;
  QVERIFY(f.Up());
  f.Next();
  auto* picker = f.Find<PicturePicker>("normalPicker");
  const int rowHeight = f.form.buttons.tables.PickerRowHeight + 4;
  QCOMPARE(rowHeight, ThrowawayProgramFolder::kTemplateHeight + 4);

  picker->showPopup();
  QAbstractItemView* view = picker->view();
  QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  const QImage rows = view->viewport()->grab().toImage();
  const Color colors[] = {ThrowawayProgramFolder::kFirstColor,
                          ThrowawayProgramFolder::kSecondColor};
  for (int row = 0; row < 2; ++row) {
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    QCOMPARE(cell.height(), rowHeight);
    // The picture 2 pixels in from the left and top; the row's colour around it.
    QCOMPARE(PixelAt(rows, cell.topLeft() + QPoint(2, 2)), colors[row]);
    QCOMPARE(PixelAt(rows, cell.topLeft() + QPoint(2 + 59, 2 + 19)), colors[row]);
    QVERIFY(PixelAt(rows, cell.topLeft() + QPoint(1, 2)) != colors[row]);
    QVERIFY(PixelAt(rows, cell.topLeft() + QPoint(2 + 60, 2)) != colors[row]);
  }

  // Choosing the second row: the core takes it, and the closed box shows it.
  const QRect second = view->visualRect(view->model()->index(1, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
  QVERIFY(QTest::qWaitFor([&] { return !view->window()->isVisible(); }));
  QCOMPARE(f.form.buttons.normalPicker.ItemIndex(), 1);
  QVERIFY(f.form.project.ProjectChanged);
  QCOMPARE(PixelAt(f.Find<QLabel>("normalPreview")->pixmap().toImage(), QPoint(1, 1)),
           ThrowawayProgramFolder::kSecondColor);
  QStyleOptionComboBox option;
  option.initFrom(picker);
  const QRect field = picker->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, picker);
  QCOMPARE(PixelAt(picker->grab().toImage(), field.topLeft() + QPoint(4, 4)),
           ThrowawayProgramFolder::kSecondColor);
  QVERIFY(f.form.buttons.NormalTemplateFile.ends_with("b.png"));
}

void WizardPagesTest::subMenuButtonsAreChosenOnTheButtonPage() {
  Fixture f;
  QVERIFY(f.Up());
  f.Next();
  auto* own = f.Find<QCheckBox>("ownSubMenuCheck");
  auto* normal = f.Find<PicturePicker>("subMenuNormalPicker");
  auto* over = f.Find<PicturePicker>("subMenuOverPicker");
  auto* size = f.Find<QComboBox>("subMenuSizeBox");
  QVERIFY(!own->isChecked());
  QVERIFY(!normal->isEnabled() && !over->isEnabled() && !size->isEnabled());

  QTest::mouseClick(own, Qt::LeftButton);
  QVERIFY(f.form.buttons.look.subMenu.own);
  QVERIFY(f.form.project.ProjectChanged);
  QVERIFY(normal->isEnabled() && size->isEnabled());
  QCOMPARE(size->currentText(), QStringLiteral("60X20"));
  QCOMPARE(over->count(), 2);
  QCOMPARE(over->currentIndex(), 0);

  // The user chooses the second template for the sub-entries' mouse-over state.
  emit over->activated(1);
  QVERIFY(f.form.buttons.look.subMenu.OverTemplate.ends_with("b.png"));
  QCOMPARE(over->currentIndex(), 1);

  QTest::mouseClick(own, Qt::LeftButton);
  QVERIFY(!f.form.buttons.look.subMenu.own);
  QVERIFY(!over->isEnabled());
  QCOMPARE(over->count(), 0);
}

void WizardPagesTest::nameDialogClosesOnlyOnAcceptedNames() {
  Fixture f;
  QVERIFY(f.Up());
  f.WalkToTheCode(f.program.MakeFolder("site"));
  const std::string before = f.form.exportPage.ButtonsFolderName;
  auto* shownName = f.Find<QLineEdit>("buttonsFolderNameEdit");

  // A name that is not one plain name is refused and the dialog stays; Escape cancels.
  bool shown = false, warned = false, stayed = false;
  QString offered;
  glintex::testing::WhenModalShows(
      glintex::testing::WindowNamed("ButtonsFolderNameDialog"),
      [&](QWidget& dialog) {
        auto* box = NamedChild<QLineEdit>(dialog, "nameEdit");
        offered = box->text();
        box->selectAll();
        QTest::keyClicks(box, "two words");
        glintex::testing::WhenModalShows(glintex::testing::AnyMessageBox(),
                                         glintex::testing::CloseMessageBox, warned);
        QTest::mouseClick(NamedChild<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        stayed = dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_Escape);
      },
      shown);
  QTest::mouseClick(f.Find<QPushButton>("changeNameButton"), Qt::LeftButton);
  QVERIFY(shown);
  QCOMPARE(offered, QString::fromStdString(before));
  QVERIFY(warned);
  QVERIFY(stayed);
  QCOMPARE(f.form.exportPage.ButtonsFolderName, before);

  // Reset offers a fresh name; OK takes it and the read-only box shows it.
  shown = false;
  QString reset;
  glintex::testing::WhenModalShows(
      glintex::testing::WindowNamed("ButtonsFolderNameDialog"),
      [&](QWidget& dialog) {
        QTest::mouseClick(NamedChild<QPushButton>(dialog, "resetButton"), Qt::LeftButton);
        reset = NamedChild<QLineEdit>(dialog, "nameEdit")->text();
        QTest::mouseClick(NamedChild<QPushButton>(dialog, "okButton"), Qt::LeftButton);
      },
      shown);
  QTest::mouseClick(f.Find<QPushButton>("changeNameButton"), Qt::LeftButton);
  QVERIFY(shown);
  QCOMPARE(reset.size(), 12);
  QVERIFY(reset != QString::fromStdString(before));
  QCOMPARE(f.form.exportPage.ButtonsFolderName, reset.toStdString());
  QCOMPARE(shownName->text(), reset);
}

void WizardPagesTest::missingFolderWarningShowsOverTheExportPage() {
  Fixture f;
  QVERIFY(f.Up());
  // While the handler asks, the window already shows where it has got to.
  bool warned = false, named = false, browsed = false;
  QString page, code;
  glintex::testing::WhenModalShows(
      glintex::testing::AnyMessageBox(),
      [&](QWidget& box) {
        page = f.SubPage();
        code = f.Find<QPlainTextEdit>("codeBox")->toPlainText();
        glintex::testing::CloseMessageBox(box);
      },
      warned);
  glintex::testing::WhenModalShows(
      glintex::testing::WindowNamed("ButtonsFolderNameDialog"),
      [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }, named);
  glintex::testing::WhenModalShows(
      [](QWidget& w) { return qobject_cast<QFileDialog*>(&w) != nullptr; },
      [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); }, browsed);
  // A folder that was chosen and has gone since (none chosen at all only hints).
  f.WalkToTheCode(f.program.MakeFolder("site") + "/gone");
  QVERIFY(warned);
  QCOMPARE(page, QStringLiteral("exportPage"));
  QVERIFY(code.startsWith(QStringLiteral("HTML file location does not exist")));
  QVERIFY(named);
  QVERIFY(browsed);
}

// The box suggests the program's language while empty; a typed tag is the
// project's once settled; a text that is no tag is refused with a warning
// and the box shows the tag in force again.
void WizardPagesTest::thePageLanguageIsTypedOnTheExportPage() {
  Fixture f;
  QVERIFY(f.Up());
  f.WalkToTheCode(f.program.MakeFolder("site"));
  auto* box = f.Find<QLineEdit>("pageLanguageEdit");
  QCOMPARE(box->placeholderText(), QStringLiteral("en"));
  f.form.project.ProjectChanged = false;
  box->setFocus();
  QTest::keyClicks(box, QStringLiteral("de"));
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(f.form.exportPage.PageLanguage, std::string("de"));
  QVERIFY(f.form.project.ProjectChanged);

  bool warned = false;
  glintex::testing::WhenModalShows(glintex::testing::AnyMessageBox(),
                                   glintex::testing::CloseMessageBox, warned);
  box->selectAll();
  QTest::keyClicks(box, QStringLiteral("de_DE"));
  QTest::keyClick(box, Qt::Key_Return);
  QVERIFY(warned);
  QCOMPARE(f.form.exportPage.PageLanguage, std::string("de"));
  QCOMPARE(box->text(), QStringLiteral("de"));
}

QTEST_MAIN(WizardPagesTest)
#include "wizard_pages_test.moc"
