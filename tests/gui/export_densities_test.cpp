// The export sub-page's "High-density pictures": the 2x and 3x boxes are
// enabled only for the modern markup, and checking one renders the placed
// bar again with its denser pictures beside the 1x ones.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "app/MainForm.h"
#include "gui/MainWindow.h"

class ExportDensitiesTest : public QObject {
  Q_OBJECT

 private slots:
  void densityBoxesFollowTheMarkupAndRenderDenserPictures();
};

namespace {

struct Fixture : glintex::testing::MainWindowFixture {
  Fixture() { window.show(); }
  void Next() { QTest::mouseClick(Find<QPushButton>("wizardNextButton"), Qt::LeftButton); }
};

}  // namespace

void ExportDensitiesTest::densityBoxesFollowTheMarkupAndRenderDenserPictures() {
  Fixture f;
  QVERIFY(f.Up());
  f.Next();
  f.form.navigation.SetEntries({{"Home", "http://example.com", "", "Start"}});
  const std::string site = f.program.MakeFolder("site");
  f.form.exportPage.htmlFileLocation = site;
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

QTEST_MAIN(ExportDensitiesTest)
#include "export_densities_test.moc"
