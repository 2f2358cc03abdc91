// The export sub-page's "High-density pictures": the 2x and 3x boxes are
// enabled only for the modern markup, and checking one renders the placed
// bar again with its denser pictures beside the 1x ones. An export that
// cannot write says why in an error box.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "app/MainForm.h"
#include "gui/shell/MainWindow.h"

class ExportDensitiesTest : public QObject {
  Q_OBJECT

 private slots:
  void densityBoxesFollowTheMarkupAndRenderDenserPictures();
  void aPictureFolderThatCannotBeWrittenIsReportedAndTheCodeStays();
};

namespace {

struct Fixture : glintex::testing::MainWindowFixture {
  Fixture() { window.show(); }
  void Next() { QTest::mouseClick(Find<QPushButton>("wizardNextButton"), Qt::LeftButton); }
  // A bar of one entry whose HTML folder is the new folder "site" (returned);
  // the wizard stands on the Button sub-page.
  std::string OneEntryBar() {
    Next();
    form.navigation.SetEntries({{"Home", "http://example.com", "", "Start"}});
    const std::string site = program.MakeFolder("site");
    form.exportPage.htmlFileLocation = site;
    return site;
  }
};

}  // namespace

void ExportDensitiesTest::densityBoxesFollowTheMarkupAndRenderDenserPictures() {
  Fixture f;
  QVERIFY(f.Up());
  const std::string site = f.OneEntryBar();
  f.window.Refresh();
  f.Next();

  auto* group = f.Find<QGroupBox>("densityGroup");
  auto* twice = f.Find<QCheckBox>("density2xCheck");
  auto* thrice = f.Find<QCheckBox>("density3xCheck");
  QVERIFY(!group->isEnabled());  // classic markup: no place for denser pictures
  QVERIFY(!twice->isChecked());

  auto* markup = f.Find<QComboBox>("markupBox");
  markup->setCurrentIndex(1);
  emit markup->activated(1);
  QVERIFY(group->isEnabled());
  const std::string folder = site + "/" + f.form.exportPage.ButtonsFolderName;
  QVERIFY(std::filesystem::exists(folder + "/normal_0.png"));
  QVERIFY(!std::filesystem::exists(folder + "/normal_0@2x.png"));

  QTest::mouseClick(twice, Qt::LeftButton);
  QCOMPARE(f.form.exportPage.Densities, (std::vector<int>{1, 2}));
  QVERIFY(twice->isChecked());
  QVERIFY(!thrice->isChecked());
  QVERIFY(std::filesystem::exists(folder + "/over_0@2x.png"));
  QVERIFY(f.form.exportPage.codeLines.size() > 1);
  bool srcset = false;
  for (const std::string& line : f.form.exportPage.codeLines) {
    srcset = srcset || line.find("normal_0@2x.png 2x") != std::string::npos;
  }
  QVERIFY(srcset);

  // Kept as a setting of the program.
  f.form.SaveSettingsOnClose();
  std::ifstream config(f.program.folders.SettingsFile());
  const std::string text((std::istreambuf_iterator<char>(config)), std::istreambuf_iterator<char>());
  QVERIFY(text.find("Densities=1,2") != std::string::npos);
}

void ExportDensitiesTest::aPictureFolderThatCannotBeWrittenIsReportedAndTheCodeStays() {
  Fixture f;
  QVERIFY(f.Up());
  const std::string site = f.OneEntryBar();
  f.form.exportPage.ButtonsFolderName = "pics";
  {
    std::ofstream inTheWay(site + "/pics");  // a file where the picture folder goes
    inTheWay << "the user's";
  }
  f.window.Refresh();

  QString shown;
  bool boxShown = false;
  glintex::testing::WhenModalShows(
      glintex::testing::AnyMessageBox(),
      [&](QWidget& box) {
        shown = static_cast<QMessageBox&>(box).text();
        glintex::testing::CloseMessageBox(box);
      },
      boxShown);
  f.Next();
  QVERIFY(boxShown);
  QVERIFY2(shown.contains(QString::fromStdString("\"" + site + "/pics\": Not a directory")),
           qPrintable(shown));
  QVERIFY(f.form.shell.subPage == glintex::WizardPage::Export);
  QVERIFY(!f.form.exportPage.codeLines.empty());
  std::ifstream kept(site + "/pics");
  std::string text;
  std::getline(kept, text);
  QCOMPARE(text, std::string("the user's"));
}

QTEST_MAIN(ExportDensitiesTest)
#include "export_densities_test.moc"
