// The area under the mouse follows the pointer: the tracker reports the mark
// of the widget under it (inherited from its parents), and the main window
// hands it to the core, which swaps the preview pictures.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/MainForm.h"
#include "gui/nav/ButtonPageView.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/shell/MouseAreaTracker.h"
#include "gui/shell/MainWindow.h"

using glintex::gui::NamedChild;
using glintex::MainForm;
using glintex::MouseArea;
using glintex::gui::MouseAreaTracker;
using glintex::gui::MainWindow;
using glintex::gui::QtUi;

class MouseAreaTrackerTest : public QObject {
  Q_OBJECT

 private slots:
  void reportsTheAreaUnderTheMouse();
  void restingOnThePreviewsSwapsThePictures();
};

void MouseAreaTrackerTest::reportsTheAreaUnderTheMouse() {
  QWidget window;
  window.resize(300, 100);
  auto* coded = new QWidget(&window);
  coded->setGeometry(0, 0, 100, 100);
  MouseAreaTracker::Mark(*coded, MouseArea::ColorWheel);
  auto* inner = new QWidget(coded);  // no mark of its own
  inner->setGeometry(10, 10, 30, 30);
  auto* plain = new QWidget(&window);
  plain->setGeometry(200, 0, 100, 100);
  MouseAreaTracker tracker;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::mouseMove(&window, QPoint(250, 50));
  QSignalSpy changed(&tracker, &MouseAreaTracker::areaChanged);

  for (const QPoint at : {QPoint(60, 80), QPoint(20, 20), QPoint(250, 50)}) {
    QTest::mouseMove(&window, at);
  }
  // Into the coded widget, on into its child (no change), out again.
  QCOMPARE(changed.count(), 2);
  QVERIFY(changed.at(0).first().value<MouseArea>() == MouseArea::ColorWheel);
  QVERIFY(changed.at(1).first().value<MouseArea>() == MouseArea::Elsewhere);
}

void MouseAreaTrackerTest::restingOnThePreviewsSwapsThePictures() {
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
  QVERIFY(form.shell.mouseArea == MouseArea::ButtonPreview);
  QVERIFY(!normal->isVisible());
  // The mouse now rests on mouseOverPreview, which carries the same mark.
  QTest::mouseMove(page->MouseOverPreview(), page->MouseOverPreview()->rect().center());
  QVERIFY(!normal->isVisible());
  QTest::mouseMove(page, QPoint(5, 5));
  QVERIFY(form.shell.mouseArea == MouseArea::Elsewhere);
  QVERIFY(normal->isVisible());
}

QTEST_MAIN(MouseAreaTrackerTest)
#include "mouse_area_tracker_test.moc"
