// The new-button page binds to the core's painter: the top "Button" shows
// it painted, every control change repaints the picture at once with what
// the core painted, and a width typed past the limit ends at the limit.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "app/MainForm.h"
#include "gui/port/ImageConversion.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/ColorSwatch.h"

using glintex::gui::NamedChild;
using glintex::MainForm;
using glintex::gui::ColorSwatch;
using glintex::gui::MainWindow;
using glintex::gui::QtUi;
using glintex::gui::ToQImage;

class NewButtonPageTest : public QObject {
  Q_OBJECT

 private slots:
  void everyChangeRepaintsAtOnce_data();
  void everyChangeRepaintsAtOnce();
  void widthPastTheLimitEndsAtTheLimit_data();
  void widthPastTheLimitEndsAtTheLimit();
};

namespace {

// A main window up on its own program folder, showing the new-button page.
struct Fixture : glintex::testing::MainWindowFixture {
  bool ShowPage() {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    QTest::mouseClick(Find<QPushButton>("workshopButton"), Qt::LeftButton);
    return NamedChild<QStackedWidget>(window, "pageArea")->currentWidget()->objectName() ==
           QLatin1String("newButtonPage");
  }
  QImage Shown() { return Find<QLabel>("picture")->pixmap().toImage(); }
  QImage Painted() { return ToQImage(form.newButton.Picture()).convertToFormat(Shown().format()); }
};

}  // namespace

void NewButtonPageTest::everyChangeRepaintsAtOnce_data() {
  QTest::addColumn<QString>("control");
  for (const char* control : {"widthEdit", "styleBox", "reverseCheck", "antialiasCheck", "shiftSlider",
                              "borderCheck", "cornerXSlider", "cornerYSlider", "beginColorSwatch"}) {
    QTest::newRow(control) << QString::fromLatin1(control);
  }
}

void NewButtonPageTest::everyChangeRepaintsAtOnce() {
  QFETCH(QString, control);
  Fixture f;
  QVERIFY(f.ShowPage());
  QCOMPARE(f.Shown().size(), QSize(100, 25));
  auto* style = f.Find<QComboBox>("styleBox");
  QCOMPARE(style->currentIndex(), 0);  // the style in use before any choice
  QCOMPARE(style->currentText(), QStringLiteral("Linear Vertical"));
  QVERIFY(!f.Find<ColorSwatch>("borderColorSwatch")->isEnabled());
  // Y rounds only corners that X made round: a full ellipse first.
  if (control == "cornerYSlider") QTest::keyClick(f.Find<QSlider>("cornerXSlider"), Qt::Key_End);
  const QImage before = f.Shown();

  if (control == "widthEdit") {
    auto* width = f.Find<QSpinBox>("widthEdit");
    width->selectAll();
    QTest::keyClicks(width, "80");
    QTest::keyClick(width, Qt::Key_Return);
    QCOMPARE(f.Shown().width(), 80);
  } else if (control == "styleBox") {
    // The box shows the style in use; the next entry paints anew.
    QTest::keyClick(style, Qt::Key_Down);
    QCOMPARE(style->currentText(), QStringLiteral("Linear Horizontal"));
  } else if (control == "shiftSlider") {
    QTest::keyClick(f.Find<QSlider>("shiftSlider"), Qt::Key_End);
    QCOMPARE(f.form.newButton.Shift(), 60);
  } else if (control == "cornerXSlider" || control == "cornerYSlider") {
    QTest::keyClick(f.Find<QSlider>(control.toLatin1().constData()), Qt::Key_End);
    QCOMPARE(control == "cornerXSlider" ? f.form.newButton.CornerX() : f.form.newButton.CornerY(), 12);
  } else if (control == "beginColorSwatch") {
    bool shown = false;
    glintex::testing::WhenModalShows(
        [](QWidget& w) { return qobject_cast<QColorDialog*>(&w) != nullptr; },
        [](QWidget& dialog) {
          auto& colors = static_cast<QColorDialog&>(dialog);
          colors.setCurrentColor(QColor(200, 0, 0));
          colors.accept();
        },
        shown);
    QTest::mouseClick(f.Find<ColorSwatch>(control.toLatin1().constData()), Qt::LeftButton);
    QVERIFY(shown);
    QCOMPARE(f.Find<ColorSwatch>("beginColorSwatch")->color(), glintex::MakeColor(200, 0, 0));
  } else {
    QTest::mouseClick(f.Find<QCheckBox>(control.toLatin1().constData()), Qt::LeftButton);
  }
  QVERIFY(f.Shown() != before);
  QCOMPARE(f.Shown(), f.Painted());
  if (control == "borderCheck") QVERIFY(f.Find<ColorSwatch>("borderColorSwatch")->isEnabled());
}

void NewButtonPageTest::widthPastTheLimitEndsAtTheLimit_data() {
  QTest::addColumn<bool>("byReturn");
  QTest::newRow("Return") << true;
  QTest::newRow("leaving the box") << false;
}

// The range is checked once the number is settled: typing 9999 warns once,
// after the last digit, and ends at the limit.
void NewButtonPageTest::widthPastTheLimitEndsAtTheLimit() {
  QFETCH(bool, byReturn);
  Fixture f;
  QVERIFY(f.ShowPage());
  auto* width = f.Find<QSpinBox>("widthEdit");
  int warnings = 0;
  QString warning;
  bool warned = false;
  glintex::testing::WhenModalShows(
      glintex::testing::AnyMessageBox(),
      [&](QWidget& box) {
        ++warnings;
        warning = static_cast<QMessageBox&>(box).text();
        glintex::testing::CloseMessageBox(box);
      },
      warned);
  width->setFocus();
  width->selectAll();
  QTest::keyClicks(width, "9999");
  QVERIFY(!warned);
  QCOMPARE(f.form.newButton.Width(), 100);  // still the last settled width
  if (byReturn) {
    QTest::keyClick(width, Qt::Key_Return);
  } else {
    f.Find<QSpinBox>("heightEdit")->setFocus();
    QTRY_VERIFY(warned);
  }
  QVERIFY(warned);
  QCOMPARE(warnings, 1);
  QCOMPARE(warning, QStringLiteral("Max button width is 200 pixels"));
  QCOMPARE(width->value(), 200);
  QCOMPARE(f.form.newButton.Width(), 200);
  QCOMPARE(f.Shown().width(), 200);
}

QTEST_MAIN(NewButtonPageTest)
#include "new_button_page_test.moc"
