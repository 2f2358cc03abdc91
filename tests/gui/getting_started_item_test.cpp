// Help > Getting Started: the item sits in the Help menu before About, F1
// triggers it, and it opens the guide the core finds in the user's browser.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "ThrowawayProgramFolder.h"
#include "app/GettingStarted.h"
#include "app/MainForm.h"
#include "base/RandomSource.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/shell/MainWindow.h"

using glintex::gui::NamedChild;

class GettingStartedItemTest : public QObject {
  Q_OBJECT

 private slots:
  void itemSitsBeforeAboutWithF1();
  void f1OpensTheGuideInTheBrowser();
};

namespace {

// The Qt port, but the browser and the message boxes are only recorded.
struct RecordingUi : glintex::gui::QtUi {
  // Each path handed to OpenInBrowser is appended here in call order, so the F1 test can demand
  // exactly one open and name its path.
  std::vector<std::string> opened;
  std::vector<std::string> messages;
  // Returning true tells the caller that the browser opened, so the core has no failure to report;
  // the F1 test relies on this when it expects messages to stay empty.
  bool OpenInBrowser(const std::string& path) override {
    opened.push_back(path);
    return true;
  }
  // Every message box is recorded and answered with Ok at once, so no real box can block a test.
  glintex::Answer Message(glintex::MessageKind, const std::string& text, glintex::MessageButtons,
                          glintex::Answer) override {
    messages.push_back(text);
    return glintex::Answer::Ok;
  }
};

struct Fixture {
  glintex::testing::ThrowawayProgramFolder program;
  RecordingUi ui;
  // Members are built in declaration order: program and ui come before form, which is given both
  // of them, and window comes after form and ui. The random source is seeded with 1 so that runs
  // repeat.
  glintex::MainForm form{ui, program.folders, glintex::MakeSeededRandomSource(1)};
  glintex::gui::MainWindow window{form, ui};

  Fixture() {
    window.show();
    window.activateWindow();  // shortcuts go to the active window
  }
  QAction* Item(const char* name) { return NamedChild<QAction>(window, QString::fromLatin1(name)); }
};

}  // namespace

void GettingStartedItemTest::itemSitsBeforeAboutWithF1() {
  Fixture f;
  QAction* item = f.Item("gettingStartedItem");
  QCOMPARE(item->text(), QStringLiteral("Getting Started"));
  QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
  QVERIFY(item->isVisible() && item->isEnabled());

  const QList<QAction*> help = NamedChild<QMenu>(f.window, QStringLiteral("helpMenu"))->actions();
  // indexOf gives -1 for an action that is not in the menu. Checking at >= 0 first means the next
  // comparison cannot pass just because About is missing.
  const qsizetype at = help.indexOf(item);
  QVERIFY(at >= 0);
  QVERIFY(at < help.indexOf(f.Item("aboutItem")));
}

void GettingStartedItemTest::f1OpensTheGuideInTheBrowser() {
  Fixture f;
  // The F1 key below only triggers the shortcut once the window is active, so the test waits for
  // activation first.
  QVERIFY(QTest::qWaitFor([&] { return f.window.isActiveWindow(); }));
  const std::string guide =
      glintex::FindGettingStartedGuide(glintex::ProgramEnvironment::Current()).string();
  // An empty path means no guide was found, and the test stops here with that message instead of
  // expecting an empty path to be opened.
  QVERIFY2(!guide.empty(), "the build tree's data folder holds no guide");

  QTest::keyClick(&f.window, Qt::Key_F1);
  // Exactly one open, and of the guide's path.
  QCOMPARE(f.ui.opened, std::vector<std::string>{guide});
  QVERIFY(f.ui.messages.empty());
}

QTEST_MAIN(GettingStartedItemTest)
#include "getting_started_item_test.moc"
