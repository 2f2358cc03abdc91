// The Languages and Download Languages windows bind to the core: Optional >
// Languages lists the language files, a double-click on one puts its texts on
// the main window and the entry dialog, and Download Languages lists what a
// local language server offers and fetches a language into the list.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <fstream>

#include "../support/LocalHttpServer.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "gui/TfslideDialog.h"

class LanguagesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void doubleClickAppliesTheLanguageEverywhere();
  void downloadListsTheServerAndTheNewLanguage();
};

namespace {

using glintex::testing::WhenModalShows;
using glintex::testing::WindowNamed;

struct Fixture : glintex::testing::MainWindowFixture {
  Fixture() {
    std::ofstream(form.folders.LanguageFolder + "/Deutsch.jez")
        << "[Navigate]\nBack=Zur\xC3\xBC" "ck\n[Add]\nAddbutton=Schaltfl\xC3\xA4" "che\n"
           "[Language]\nLanguages=Sprachen\n";
  }
  QAction* Menu() { return Find<QAction>("LaNGUAGES1"); }
};

QListWidget* List(QWidget& w) { return w.findChild<QListWidget*>("lb"); }

void DoubleClickRow(QListWidget& list, int row) {
  // A double-click is a click followed by the double-click event.
  const QRect rect = list.visualItemRect(list.item(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace

void LanguagesDialogTest::doubleClickAppliesTheLanguageEverywhere() {
  Fixture f;
  QVERIFY(f.Up());
  QVERIFY(f.Menu()->isEnabled());
  bool shown = false;
  QStringList listed;
  WhenModalShows(WindowNamed("Tfjezik"), [&](QWidget& dialog) {
    for (int i = 0; i < List(dialog)->count(); ++i) listed << List(dialog)->item(i)->text();
    DoubleClickRow(*List(dialog), 0);
  }, shown);
  f.Menu()->trigger();
  QVERIFY(shown);
  QCOMPARE(listed, QStringList{"Deutsch"});
  QCOMPARE(f.Find<QPushButton>("sbnazaj")->text(), QString::fromUtf8("Zur\xC3\xBC" "ck"));
  QCOMPARE(f.window.entryDialog().windowTitle(), QString::fromUtf8("Schaltfl\xC3\xA4" "che"));
  QCOMPARE(f.window.findChild<QDialog*>("Tfjezik")->windowTitle(), QStringLiteral("Sprachen"));
  QVERIFY(f.form.folders.LanguageFile.ends_with("/language/Deutsch.jez"));
}

void LanguagesDialogTest::downloadListsTheServerAndTheNewLanguage() {
  glintex::testing::LocalHttpServer server;
  server.Set("/Language/languages.lng", "Espa\xC3\xB1ol\nBrezhoneg\n");
  server.Set("/Language/Brezhoneg.jez", "[Navigate]\nBack=War-gil\n");
  ::setenv("GLINTEX_LANGUAGE_SERVER", server.Base().c_str(), 1);
  Fixture f;
  QVERIFY(f.Up());
  bool shown = false;
  bool downloadShown = false;
  QStringList offered;
  QStringList listedAfter;
  WhenModalShows(WindowNamed("Tfjezik"), [&](QWidget& dialog) {
    WhenModalShows(WindowNamed("Tfdl"), [&](QWidget& download) {
      QVERIFY(QTest::qWaitFor([&] { return List(download)->count() == 2; }));
      for (int i = 0; i < List(download)->count(); ++i) offered << List(download)->item(i)->text();
      DoubleClickRow(*List(download), 0);
    }, downloadShown);
    dialog.findChild<QPushButton*>("bb2")->click();
    for (int i = 0; i < List(dialog)->count(); ++i) listedAfter << List(dialog)->item(i)->text();
    dialog.findChild<QPushButton*>("bb1")->click();
  }, shown);
  f.Menu()->trigger();
  ::unsetenv("GLINTEX_LANGUAGE_SERVER");
  QVERIFY(shown && downloadShown);
  QCOMPARE(offered, (QStringList{"Brezhoneg", QString::fromUtf8("Espa\xC3\xB1ol")}));
  QCOMPARE(listedAfter, (QStringList{"Brezhoneg", "Deutsch"}));
  QCOMPARE(f.form.folders.LanguageFile, std::string("English"));  // Cancel chose nothing
}

QTEST_MAIN(LanguagesDialogTest)
#include "languages_dialog_test.moc"
