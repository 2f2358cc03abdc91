// Hint codes follow the mouse: the tracker reports the code of the widget
// under the pointer (inherited from its parents), and the main window hands
// it to the core, which swaps the preview pictures.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/MainForm.h"
#include "gui/nav/ButtonPageView.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/shell/HintTracker.h"
#include "gui/shell/MainWindow.h"

using glintex::gui::NamedChild;
using glintex::MainForm;
using glintex::gui::HintTracker;
using glintex::gui::MainWindow;
using glintex::gui::QtUi;

class HintTrackerTest : public QObject {
  Q_OBJECT

 private slots:
  void reportsTheHintUnderTheMouse();
  void previewHintSwapsThePictures();
};

void HintTrackerTest::reportsTheHintUnderTheMouse() {
  QWidget window;
  window.resize(300, 100);
  auto* coded = new QWidget(&window);
  coded->setGeometry(0, 0, 100, 100);
  HintTracker::SetHint(*coded, "105");
  auto* inner = new QWidget(coded);  // no code of its own
  inner->setGeometry(10, 10, 30, 30);
  auto* plain = new QWidget(&window);
  plain->setGeometry(200, 0, 100, 100);
  HintTracker tracker;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::mouseMove(&window, QPoint(250, 50));
  QSignalSpy changed(&tracker, &HintTracker::hintChanged);

  for (const QPoint at : {QPoint(60, 80), QPoint(20, 20), QPoint(250, 50)}) {
    QTest::mouseMove(&window, at);
  }
  // Into the coded widget, on into its child (no change), out again.
  QCOMPARE(changed.count(), 2);
  QCOMPARE(changed.at(0).first().toString(), QStringLiteral("105"));
  QCOMPARE(changed.at(1).first().toString(), QString());
}

void HintTrackerTest::previewHintSwapsThePictures() {
  glintex::testing::MainWindowFixture fixture;
  auto& form = fixture.form;
  auto& window = fixture.window;
  QVERIFY(fixture.Up());
  // Next takes the templates of the first size: both previews show the core's pictures.
  QTest::mouseClick(NamedChild<QPushButton>(window, "wizardNextButton"), Qt::LeftButton);
  auto* page = window.findChild<glintex::gui::ButtonPageView*>();
  QLabel* normal = page->NormalPreview();
  QCOMPARE(normal->pixmap().size(), QSize(60, 20));

  QTest::mouseMove(normal, normal->rect().center());
  QCOMPARE(form.shell.currentHint, std::string(glintex::kHintPreview));
  QVERIFY(!normal->isVisible());
  // The mouse now rests on mouseOverPreview, which carries the same code.
  QTest::mouseMove(page->MouseOverPreview(), page->MouseOverPreview()->rect().center());
  QVERIFY(!normal->isVisible());
  QTest::mouseMove(page, QPoint(5, 5));
  QCOMPARE(form.shell.currentHint, std::string());
  QVERIFY(normal->isVisible());
}

QTEST_MAIN(HintTrackerTest)
#include "hint_tracker_test.moc"
