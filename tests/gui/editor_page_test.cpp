// The editor page binds to the core's editor: entering it shows the canvas
// where the core placed it in the panel whose size the page reported, the
// canvas hands its mouse to the core's handlers and shows what the core
// drew, the tool buttons select tools and their cursors, the place-picture
// frame writes its bounds back as it is dragged, and the wheel picks colours.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "app/MainForm.h"
#include "editor/CanvasGeometry.h"
#include "editor/tools/ToolTable.h"
#include "gui/editor/BitmapView.h"
#include "gui/widgets/ColorSwatch.h"
#include "gui/port/ImageConversion.h"
#include "gui/shell/MainWindow.h"
#include "picture/Canvas.h"
#include "picture/PictureFile.h"

#include <vector>

using glintex::Bitmap;
using glintex::Color;
using glintex::Rect;
using glintex::Tool;
using glintex::gui::BitmapView;
using glintex::gui::ColorSwatch;
using glintex::gui::ToQImage;

// Registers `Tool` with Qt's meta-type system, which `QTest::addColumn<Tool>` and `QFETCH(Tool,
// tool)` need in order to store a tool in a data row.
Q_DECLARE_METATYPE(glintex::Tool)

class EditorPageTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs each `_data` slot before its twin and then runs the twin once per row added, so
  // every slot with a `_data` twin is a table of cases. The twin reads each column by the name it
  // was given.
  void enteringShowsTheCanvasWhereTheCorePlacedIt_data();
  void enteringShowsTheCanvasWhereTheCorePlacedIt();
  void editButtonsOpenTheirTemplate_data();
  void editButtonsOpenTheirTemplate();
  void canvasMouseReachesTheCore();
  void canvasShowsWhatTheCoreDrew();
  void heldButtonsDrawOnTheCanvas();
  void theCanvasShowsThePictureSaveWrites();
  void undoShortcutsWalkTheHistoryOfTheButtons();
  void toolButtonSetsToolAndCursor_data();
  void toolButtonSetsToolAndCursor();
  void everyToolOfTheTableHasItsButton();
  void frameDragWritesItsBounds();
  void wheelPressPicksTheColourOfItsButton_data();
  void wheelPressPicksTheColourOfItsButton();
};

namespace {

// Adds two things to the shared main-window fixture: the steps that reach the editor page, and
// short ways to the canvas and the core's undo count.
struct Fixture : glintex::testing::MainWindowFixture {
  // Up, on the new-button page with a `width` x `height` button, then Next.
  bool EnterEditor(int width = 100, int height = 25) {
    // When `Up` fails, the helper returns false before touching any widget, so the caller's
    // `QVERIFY` reports the failure at once.
    if (!Up()) return false;
    QTest::mouseClick(Find<QPushButton>("workshopButton"), Qt::LeftButton);
    // Each pair names a spin box of the new-button page and its value, so one loop sets both the
    // width and the height before Next is clicked.
    for (auto [name, value] : {std::pair{"widthEdit", width}, std::pair{"heightEdit", height}}) {
      Find<QSpinBox>(name)->setValue(value);
    }
    QTest::mouseClick(Find<QPushButton>("workshopNextButton"), Qt::LeftButton);
    // Success is judged only by the object name of the page the stacked widget now shows. A Next
    // that did nothing leaves another page current, and the helper returns false.
    return Find<QStackedWidget>("pageArea")->currentWidget()->objectName() == QLatin1String("editorPage");
  }
  BitmapView* canvas() { return Find<BitmapView>("canvas"); }
  // Reads the count from the core's history itself, so a test can tell that one gesture committed
  // exactly one step.
  int UndoCount() { return form.editor.history.UndoCount(); }
};

// Builds the event with a global position mapped from `at` and delivers it with `sendEvent`, so
// the widget's handler has run by the time `Send` returns and no event loop is needed. `button` is
// the button whose state changed. `held` is the set of buttons down after the event: a move passes
// `NoButton` with the held set, and a release passes the button with `NoButton`.
void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier) {
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, keys);
  QApplication::sendEvent(target, &event);
}

}  // namespace

// Both rows fit a scale of 4.5: 100 × 4.5 = 450, and 25 × 4.5 = 112.5, shown as 112. The tall row
// is the wide one turned on its side.
void EditorPageTest::enteringShowsTheCanvasWhereTheCorePlacedIt_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<QSize>("canvas");
  QTest::newRow("wide") << 100 << 25 << QSize(450, 112);
  QTest::newRow("tall") << 25 << 100 << QSize(112, 450);
}

void EditorPageTest::enteringShowsTheCanvasWhereTheCorePlacedIt() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(QSize, canvas);
  Fixture f;
  QVERIFY(f.EnterEditor(width, height));
  auto* panel = f.Find<QWidget>("canvasPanel");
  // The panel's size is read after the page is up; the core must have been given this same size.
  const QSize panelSize = panel->size();
  // The core placed the canvas by the panel's real size, known before the
  // page was first shown.
  QCOMPARE(QSize(f.form.editor.panelSize.width, f.form.editor.panelSize.height), panelSize);
  // Recomputes the expected position from the row's canvas size, the panel size and whether the
  // button is wider than tall. This is the same point the core must have stored and the canvas
  // must sit at.
  const glintex::Point place = glintex::CanvasPlacement(
      {canvas.width(), canvas.height()}, {panelSize.width(), panelSize.height()}, width > height);
  QCOMPARE(f.form.editor.canvasPosition, place);
  QCOMPARE(f.canvas()->parentWidget(), panel);
  // Comparing the whole geometry checks both that the canvas is placed at the core's point and
  // that its size is the row's enlarged size.
  QCOMPARE(f.canvas()->geometry(), QRect(QPoint(place.x, place.y), canvas));
  // The two placements differ: a wide canvas is centred vertically in the panel, while a tall one
  // sits one pixel below the panel's top.
  if (width > height) {
    QCOMPARE(f.canvas()->geometry().center().y(), panel->rect().center().y());
  } else {
    QCOMPARE(f.canvas()->y(), 1);
  }
  QCOMPARE(f.canvas()->shown(), ToQImage(f.form.editor.DisplayBitmap));
  QVERIFY(f.canvas()->isVisible());

  auto* canvasColorButton = f.Find<QToolButton>("canvasColorButton");
  // The canvas-colour button is pinned to the panel's bottom-right corner, two pixels in on each
  // side.
  QCOMPARE(canvasColorButton->geometry().bottomRight(), panel->rect().bottomRight() - QPoint(2, 2));
  QCOMPARE(f.Find<QLineEdit>("penSizeEdit")->text(), QStringLiteral("1"));
  // These three buttons are the page's pressed defaults on entry. `QVERIFY2` names the button that
  // is not pressed.
  for (const char* down : {"pointerButton", "clearBrushButton", "thinOutlineButton"}) {
    QVERIFY2(f.Find<QToolButton>(down)->isChecked(), down);
  }
  QVERIFY(!f.Find<QPushButton>("workshopNextButton")->isEnabled());
  // While the editor page is up, the workshop's Next is disabled, and the place-picture frame
  // stays hidden until the core makes it visible.
  QVERIFY(!f.Find<QWidget>("pictureFrame")->isVisible());
}

void EditorPageTest::editButtonsOpenTheirTemplate_data() {
  QTest::addColumn<QString>("button");
  QTest::newRow("normal") << "editNormalButton";
  QTest::newRow("mouse over") << "editMouseOverButton";
}

void EditorPageTest::editButtonsOpenTheirTemplate() {
  QFETCH(QString, button);
  Fixture f;
  QVERIFY(f.Up());
  // Steps the wizard on to the Button sub-page, which holds both edit buttons.
  QTest::mouseClick(f.Find<QPushButton>("wizardNextButton"), Qt::LeftButton);  // the Button sub-page
  // Bound by reference so that the wait below sees the core fill the string in. The row's button
  // name picks the normal or the mouse-over template.
  const std::string& file =
      button == "editNormalButton" ? f.form.buttons.NormalTemplateFile : f.form.buttons.OverTemplateFile;
  // `qWaitFor` spins the event loop until the file name is set or its default timeout passes. The
  // edit button is only checked after that.
  QVERIFY(QTest::qWaitFor([&] { return !file.empty(); }));  // its list drew its rows
  // `Find` takes a C string, so the row's `QString` is turned into Latin-1 bytes.
  auto* edit = f.Find<QPushButton>(button.toLatin1().constData());
  QVERIFY(edit->isEnabled());
  QTest::mouseClick(edit, Qt::LeftButton);
  QCOMPARE(f.Find<QStackedWidget>("pageArea")->currentWidget()->objectName(), QStringLiteral("editorPage"));
  QVERIFY(f.Find<QWidget>("workshopNavigator")->isVisible());
  // The editor must hold exactly the picture read straight from the template file.
  const glintex::Bitmap expected = glintex::ReadPicture(file);
  QCOMPARE(ToQImage(f.form.editor.EditedPicture), ToQImage(expected));
  // Both sides grow by the same factor: 60 × 7.5 = 450 and 20 × 7.5 = 150.
  QCOMPARE(f.canvas()->size(), QSize(450, 150));  // 60 x 20, enlarged
}

void EditorPageTest::canvasMouseReachesTheCore() {
  Fixture f;
  QVERIFY(f.EnterEditor());
  BitmapView* canvas = f.canvas();
  const int undoCount = f.UndoCount();
  // Cleared first, so a set flag after the press proves that the press itself marked the button
  // changed.
  f.form.project.ButtonChanged = false;

  // A free move shows the real picture's pixel under the mouse (scale 4.5).
  Send(canvas, QEvent::MouseMove, QPoint(90, 54), Qt::NoButton, Qt::NoButton);
  // The status shows one-based pixel numbers: 90 / 4.5 = 20 and 54 / 4.5 = 12, shown as 21:13.
  QCOMPARE(f.form.shell.statusPanels[1], std::string("21:13"));
  QVERIFY(!f.form.editor.MouseDrawing);

  // The pointer tool is current on entry, and the press starts a drawing gesture in the core.
  Send(canvas, QEvent::MouseButtonPress, QPoint(45, 45), Qt::LeftButton, Qt::LeftButton);
  QVERIFY(f.form.editor.MouseDrawing);
  QVERIFY(f.form.project.ButtonChanged);
  Send(canvas, QEvent::MouseMove, QPoint(9, 100), Qt::NoButton, Qt::LeftButton);
  // 9 / 4.5 = 2 and 100 / 4.5 = 22.2, whose whole part 22 is shown one-based as 3:23.
  QCOMPARE(f.form.shell.statusPanels[1], std::string("3:23"));
  Send(canvas, QEvent::MouseButtonRelease, QPoint(9, 100), Qt::LeftButton, Qt::NoButton);
  QCOMPARE(f.UndoCount(), undoCount + 1);  // the release committed

  // A press on the panel beside the picture runs the tool at (0, 0).
  auto* panel = f.Find<QWidget>("canvasPanel");
  // A click is a press and a release, so it commits a second step. The status reads 1:1, the
  // picture's first pixel.
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(3, panel->height() - 3));
  QCOMPARE(f.UndoCount(), undoCount + 2);
  QCOMPARE(f.form.shell.statusPanels[1], std::string("1:1"));
}

void EditorPageTest::canvasShowsWhatTheCoreDrew() {
  Fixture f;
  QVERIFY(f.EnterEditor());
  Bitmap& display = f.form.editor.DisplayBitmap;
  // A few pixels apart, a whole row, then a smaller picture.
  display.SetPixel(7, 3, 0x0000FF);
  display.SetPixel(440, 100, 0x00FF00);
  // The core's bitmap was changed directly, not through the GUI, so `Refresh` is called before
  // each comparison.
  f.window.Refresh();
  QCOMPARE(f.canvas()->shown(), ToQImage(display));
  for (int x = 0; x < display.Width(); ++x) display.SetPixel(x, 50, 0x123456);
  f.window.Refresh();
  QCOMPARE(f.canvas()->shown(), ToQImage(display));
  // A smaller bitmap replaces the display, and the canvas then takes the bitmap's own size rather
  // than keeping its earlier one.
  display = Bitmap(30, 40, 0xFFFFFF);
  f.window.Refresh();
  QCOMPARE(f.canvas()->shown(), ToQImage(display));
  QCOMPARE(f.canvas()->size(), QSize(30, 40));
}

void EditorPageTest::heldButtonsDrawOnTheCanvas() {
  Fixture f;
  QVERIFY(f.EnterEditor());
  BitmapView* canvas = f.canvas();
  const Bitmap& display = f.form.editor.DisplayBitmap;
  const int undoCount = f.UndoCount();

  // The pencil follows the held left button in the foreground colour.
  QTest::mouseClick(f.Find<QToolButton>("pencilButton"), Qt::LeftButton);
  // A horizontal stroke along display row 50 from x 20 to 220. Display and canvas coordinates are
  // the same here, because the canvas shows the display bitmap one pixel to one pixel.
  Send(canvas, QEvent::MouseButtonPress, QPoint(20, 50), Qt::LeftButton, Qt::LeftButton);
  Send(canvas, QEvent::MouseMove, QPoint(220, 50), Qt::NoButton, Qt::LeftButton);
  Send(canvas, QEvent::MouseButtonRelease, QPoint(220, 50), Qt::LeftButton, Qt::NoButton);
  // (120, 50) lies midway along the stroke. The pencil's left button draws in the foreground
  // colour, which is black by default (see the wheel test).
  QCOMPARE(display.Pixel(120, 50), Color{0x000000});
  QCOMPARE(f.UndoCount(), undoCount + 1);
  QCOMPARE(canvas->shown(), ToQImage(display));

  // The spray sprays at moves only while a button is held, in its colour.
  QTest::mouseClick(f.Find<QToolButton>("sprayButton"), Qt::LeftButton);
  // Counts the pixels of `color` in the 11 × 11 square centred on `around`, five pixels each way:
  // 121 pixels in all.
  const auto sprayed = [&display](QPoint around, Color color) {
    int dots = 0;
    for (int y = around.y() - 5; y <= around.y() + 5; ++y) {
      for (int x = around.x() - 5; x <= around.x() + 5; ++x) dots += display.Pixel(x, y) == color;
    }
    return dots;
  };
  const int before = sprayed(QPoint(300, 80), 0xFFFFFF);
  // A free move with no button held must spray nothing, so the count must stay the same.
  Send(canvas, QEvent::MouseMove, QPoint(300, 80), Qt::NoButton, Qt::NoButton);
  QCOMPARE(sprayed(QPoint(300, 80), 0xFFFFFF), before);
  // With the right button pressed elsewhere and held, the move to (300, 80) sprays there in the
  // background colour, white by default, so white pixels must grow.
  Send(canvas, QEvent::MouseButtonPress, QPoint(400, 30), Qt::RightButton, Qt::RightButton);
  Send(canvas, QEvent::MouseMove, QPoint(300, 80), Qt::NoButton, Qt::RightButton);
  QVERIFY(sprayed(QPoint(300, 80), 0xFFFFFF) > before);  // the background colour
  Send(canvas, QEvent::MouseButtonRelease, QPoint(300, 80), Qt::RightButton, Qt::NoButton);
  QCOMPARE(canvas->shown(), ToQImage(display));
}

// After a pencil stroke the canvas shows the picture that Save writes,
// enlarged: each of its pixels a block, no detail the picture does not hold.
void EditorPageTest::theCanvasShowsThePictureSaveWrites() {
  Fixture f;
  QVERIFY(f.EnterEditor());
  BitmapView* canvas = f.canvas();
  QTest::mouseClick(f.Find<QToolButton>("pencilButton"), Qt::LeftButton);
  Send(canvas, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
  Send(canvas, QEvent::MouseMove, QPoint(300, 97), Qt::NoButton, Qt::LeftButton);
  Send(canvas, QEvent::MouseButtonRelease, QPoint(300, 97), Qt::LeftButton, Qt::NoButton);

  // The dialog handler below types this path, and the test then reads the file back from the same
  // path.
  const QString file = QString::fromStdString(f.program.MakeFolder("out") + "/stroke.png");
  bool saved = false;
  // Armed before the click, since the click is what opens the file dialog. The handler fills the
  // dialog's `fileNameEdit` and accepts it with Return, and `saved` is checked once the click
  // returns.
  glintex::testing::WhenModalShows(
      [](QWidget& w) { return qobject_cast<QFileDialog*>(&w) != nullptr; },
      [&file](QWidget& dialog) {
        auto* name = glintex::gui::NamedChild<QLineEdit>(dialog, QStringLiteral("fileNameEdit"));
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
      },
      saved);
  QTest::mouseClick(f.Find<QPushButton>("saveAsButton"), Qt::LeftButton);
  QVERIFY(saved);
  const Bitmap picture = glintex::ReadPicture(file.toStdString());
  // The file holds the button at its real width of 100, not the canvas's enlarged 450.
  QCOMPARE(picture.Width(), 100);
  Bitmap enlarged;
  // Enlarges the saved picture to the canvas's shown size and fails the test if the stretch
  // reports failure.
  QVERIFY(glintex::StretchToSize(picture, canvas->shown().width(), canvas->shown().height(), enlarged));
  // Both sides are brought to RGB32, so a difference in image format alone cannot fail the
  // comparison.
  QCOMPARE(canvas->shown().convertToFormat(QImage::Format_RGB32),
           ToQImage(enlarged).convertToFormat(QImage::Format_RGB32));
}

namespace {

// What the editor showed after one step of undo or redo.
struct HistoryStep {
  // The ring's undo position after the step.
  int position;
  // A copy of the edited picture after the step.
  Bitmap picture;
  // Whether the Undo and Redo menu items were enabled after the step.
  bool undoOffered;
  bool redoOffered;
};

// Draws a stroke, then undoes, redoes, undoes and redoes by the keys or by
// the tool-bar buttons, noting each step. `before`/`drawn`: the picture
// before and after the stroke.
void WalkHistory(bool byKeys, std::vector<HistoryStep>& seen, Bitmap& before, Bitmap& drawn) {
  Fixture f;
  QVERIFY(f.EnterEditor());
  // Shortcuts of window-bound actions fire only in the active window, so the walk waits for
  // activation before sending keys.
  f.window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f.window));
  auto* undo = f.Find<QAction>("undoItem");
  auto* redo = f.Find<QAction>("redoItem");
  // Before the stroke, Undo simply mirrors whatever the history already holds on entry.
  QCOMPARE(undo->isEnabled(), f.form.editor.history.CanStepBack());
  QVERIFY(!redo->isEnabled());  // nothing undone yet
  before = f.form.editor.EditedPicture;
  BitmapView* canvas = f.canvas();
  QTest::mouseClick(f.Find<QToolButton>("pencilButton"), Qt::LeftButton);
  Send(canvas, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
  Send(canvas, QEvent::MouseMove, QPoint(300, 60), Qt::NoButton, Qt::LeftButton);
  Send(canvas, QEvent::MouseButtonRelease, QPoint(300, 60), Qt::LeftButton, Qt::NoButton);
  drawn = f.form.editor.EditedPicture;
  QVERIFY(undo->isEnabled());

  // The keys undo with Ctrl+Z, redo with Ctrl+Y, undo again, then redo with Ctrl+Shift+Z, so both
  // redo shortcuts are used. The buttons do the same four steps in the same order, so step i of
  // one walk matches step i of the other.
  const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::Key_Z,
                                  Qt::CTRL | Qt::SHIFT | Qt::Key_Z};
  const char* const buttons[] = {"undoButton", "redoButton", "undoButton", "redoButton"};
  for (int i = 0; i < 4; ++i) {
    if (byKeys) {
      QTest::keySequence(&f.window, QKeySequence(keys[i]));
    } else {
      QTest::mouseClick(f.Find<QToolButton>(buttons[i]), Qt::LeftButton);
    }
    const glintex::UndoRing& history = f.form.editor.history;
    // After every step, the menu items' enabled state must equal what the ring says it can do.
    QCOMPARE(undo->isEnabled(), history.CanStepBack());
    QCOMPARE(redo->isEnabled(), history.CanStepForward());
    seen.push_back({history.UndoPosition(), f.form.editor.EditedPicture, undo->isEnabled(),
                    redo->isEnabled()});
  }
}

}  // namespace

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y walk the history the Undo and Redo
// buttons walk; the Edit menu's items are offered only where they act.
void EditorPageTest::undoShortcutsWalkTheHistoryOfTheButtons() {
  // Each walk builds its own fixture, so both start from the same freshly entered editor.
  std::vector<HistoryStep> byKeys, byButtons;
  Bitmap before, drawn;
  WalkHistory(true, byKeys, before, drawn);
  // A failing `QVERIFY` inside `WalkHistory` returns only from the helper. Without this check, the
  // test would go on to index into an empty or short vector.
  if (QTest::currentTestFailed()) return;
  // If the stroke had left the picture unchanged, the undo and redo comparisons below would prove
  // nothing.
  QVERIFY(!(before == drawn));
  QVERIFY(byKeys[0].picture == before);  // undone
  QVERIFY(byKeys[1].picture == drawn);   // redone
  QVERIFY(byKeys[0].redoOffered);
  // This walk overwrites `before` and `drawn`, which are no longer read after this point.
  WalkHistory(false, byButtons, before, drawn);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(byKeys.size(), byButtons.size());
  for (std::size_t i = 0; i < byKeys.size(); ++i) {
    QCOMPARE(byKeys[i].position, byButtons[i].position);
    QVERIFY(byKeys[i].picture == byButtons[i].picture);
    QCOMPARE(byKeys[i].undoOffered, byButtons[i].undoOffered);
    QCOMPARE(byKeys[i].redoOffered, byButtons[i].redoOffered);
  }
}

void EditorPageTest::toolButtonSetsToolAndCursor_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<Tool>("tool");
  // The other hot spots all lie between 4 and 26, so the 3 × 3 scan below stays inside the 32 × 32
  // cursor picture.
  QTest::addColumn<QPoint>("hotSpot");  // (-1, -1): the arrow
  QTest::newRow("pencil") << "pencilButton" << Tool::Pencil << QPoint(5, 23);
  QTest::newRow("fill") << "fillButton" << Tool::Fill << QPoint(4, 26);
  QTest::newRow("rectangle") << "rectangleButton" << Tool::Rectangle << QPoint(7, 25);
  QTest::newRow("line") << "lineButton" << Tool::Line << QPoint(5, 23);
  QTest::newRow("ellipse") << "ellipseButton" << Tool::Ellipse << QPoint(5, 23);
  QTest::newRow("rounded") << "roundRectButton" << Tool::RoundRect << QPoint(7, 25);
  QTest::newRow("spray") << "sprayButton" << Tool::Spray << QPoint(5, 25);
  QTest::newRow("picker") << "colorPickerButton" << Tool::ColorPicker << QPoint(4, 26);
  QTest::newRow("eraser") << "eraserButton" << Tool::Eraser << QPoint(5, 23);
  QTest::newRow("pointer") << "pointerButton" << Tool::Pointer << QPoint(-1, -1);
}

void EditorPageTest::toolButtonSetsToolAndCursor() {
  QFETCH(QString, button);
  QFETCH(Tool, tool);
  QFETCH(QPoint, hotSpot);
  Fixture f;
  QVERIFY(f.EnterEditor());
  // Start from another tool, so the click has something to change.
  QTest::mouseClick(f.Find<QToolButton>(tool == Tool::Pencil ? "eraserButton" : "pencilButton"), Qt::LeftButton);
  auto* pressed = f.Find<QToolButton>(button.toLatin1().constData());
  QTest::mouseClick(pressed, Qt::LeftButton);
  QCOMPARE(f.form.editor.CurrentTool, tool);
  QVERIFY(pressed->isChecked());
  QVERIFY(!f.Find<QToolButton>(tool == Tool::Pencil ? "eraserButton" : "pencilButton")->isChecked());
  // The cursor is read from the canvas, where the selected tool's cursor is shown.
  const QCursor cursor = f.canvas()->cursor();
  if (hotSpot == QPoint(-1, -1)) {
    QCOMPARE(cursor.shape(), Qt::ArrowCursor);
  } else {
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), hotSpot);
    const QImage picture = cursor.pixmap().toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    // Something is drawn at or beside the hot spot.
    bool drawn = false;
    // Accepts any non-transparent pixel in the 3 × 3 square around the hot spot.
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        drawn = drawn || qAlpha(picture.pixel(hotSpot + QPoint(dx, dy))) != 0;
      }
    }
    QVERIFY(drawn);
  }
}

void EditorPageTest::everyToolOfTheTableHasItsButton() {
  Fixture f;
  QVERIFY(f.EnterEditor());
  auto* bar = f.Find<QWidget>("toolButtons");
  // Each table entry's control name must name a button whose direct parent is the tool bar, not
  // just a deeper descendant. The button must also be checkable and carry an icon.
  for (const glintex::ToolEntry& entry : glintex::ToolTable()) {
    const std::string name(entry.controlName);
    auto* button = f.Find<QToolButton>(name.c_str());
    QVERIFY2(button->parentWidget() == bar, name.c_str());
    QVERIFY2(button->isCheckable(), name.c_str());
    QVERIFY2(!button->icon().isNull(), name.c_str());  // its glyph name has a picture
  }
  // `findChildren` searches recursively by default, so this counts every tool button under the bar
  // at any depth.
  QCOMPARE(bar->findChildren<QToolButton*>().size(), 24);
}

void EditorPageTest::frameDragWritesItsBounds() {
  Fixture f;
  QVERIFY(f.EnterEditor());
  glintex::PlacePictureFrame& pictureFrame = f.form.editor.pictureFrame;
  pictureFrame.visible = true;
  pictureFrame.picture = Bitmap(40, 30, 0x0000FF);
  // Bounds are left, top, right and bottom: 253 − 100 gives a width of 153, and 179 − 50 a height
  // of 129, as the geometry below shows.
  pictureFrame.bounds = {100, 50, 253, 179};
  f.window.Refresh();
  auto* frame = f.Find<QWidget>("pictureFrame");
  QVERIFY(frame->isVisible());
  QCOMPARE(frame->geometry(), QRect(100, 50, 153, 129));
  QCOMPARE(frame->parentWidget(), f.Find<QWidget>("canvasPanel"));

  // Dragged by its inside: moved, and the four-way cursor from the press on.
  Send(frame, QEvent::MouseButtonPress, QPoint(60, 60), Qt::LeftButton, Qt::LeftButton);
  QCOMPARE(frame->cursor().shape(), Qt::SizeAllCursor);
  Send(frame, QEvent::MouseMove, QPoint(75, 70), Qt::NoButton, Qt::LeftButton);
  // The first move dragged the frame by (15, 10). This point is (30, 20) from the press in panel
  // terms, so every edge moves by (30, 20), giving {130, 70, 283, 199}.
  Send(frame, QEvent::MouseMove, QPoint(60, 60) + QPoint(30, 20) - QPoint(15, 10), Qt::NoButton,
       Qt::LeftButton);
  Send(frame, QEvent::MouseButtonRelease, QPoint(45, 50), Qt::LeftButton, Qt::NoButton);
  QCOMPARE(pictureFrame.bounds, (Rect{130, 70, 283, 199}));
  QCOMPARE(frame->geometry(), QRect(130, 70, 153, 129));
  QCOMPARE(f.form.editor.CurrentTool, Tool::Pointer);  // a press on the frame stamps nothing

  // Dragged by its grip: resized, larger and then as small as it goes.
  const QPoint grip(150, 126);
  Send(frame, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
  Send(frame, QEvent::MouseMove, grip + QPoint(40, 11), Qt::NoButton, Qt::LeftButton);
  // A resize moves only the right and bottom edges: 283 + 40 = 323 and 199 + 11 = 210.
  QCOMPARE(pictureFrame.bounds, (Rect{130, 70, 323, 210}));
  Send(frame, QEvent::MouseMove, grip - QPoint(500, 500), Qt::NoButton, Qt::LeftButton);
  Send(frame, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton, Qt::NoButton);
  // Dragging far past the top-left stops at an 11 × 11 frame: 130 + 11 = 141 and 70 + 11 = 81.
  QCOMPARE(pictureFrame.bounds, (Rect{130, 70, 141, 81}));
  QCOMPARE(frame->size(), QSize(11, 11));
}

void EditorPageTest::wheelPressPicksTheColourOfItsButton_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  // The row's button is sent both as the changed button and as the held set.
  QTest::newRow("left: foreground") << Qt::LeftButton;
  QTest::newRow("right: background") << Qt::RightButton;
}

void EditorPageTest::wheelPressPicksTheColourOfItsButton() {
  QFETCH(Qt::MouseButton, button);
  Fixture f;
  QVERIFY(f.EnterEditor());
  const glintex::ColorPalette& palette = f.form.editor.palette;
  auto* wheel = f.Find<BitmapView>("colorWheel");
  QCOMPARE(wheel->size(), QSize(133, 133));
  // The wheel shows the palette's wheel image unchanged.
  QCOMPARE(wheel->shown(), ToQImage(palette.WheelImage()));

  // A corner lies outside the disc: nothing is picked.
  Send(wheel, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
  Send(wheel, QEvent::MouseButtonPress, QPoint(2, 2), button, button);
  Send(wheel, QEvent::MouseButtonRelease, QPoint(2, 2), button, Qt::NoButton);
  // After the press outside the disc, the defaults stay: a black foreground and a white
  // background.
  QCOMPARE(palette.ForegroundColor(), Color{0x000000});
  QCOMPARE(palette.BackgroundColor(), Color{0xFFFFFF});
  // After the corner move the cross picture is visible, and the move into the disc below must hide
  // it.
  QVERIFY(f.Find<QWidget>("crossPicture")->isVisible());

  const QPoint at(110, 50);
  // The expected colour is the wheel image's pixel at the same point the widget receives.
  const Color sample = palette.WheelImage().Pixel(at.x(), at.y());
  Send(wheel, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  QVERIFY(!f.Find<QWidget>("crossPicture")->isVisible());
  Send(wheel, QEvent::MouseButtonPress, at, button, button);
  Send(wheel, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  const bool left = button == Qt::LeftButton;
  QCOMPARE(left ? palette.ForegroundColor() : palette.BackgroundColor(), sample);
  // Only the colour of the pressed button changes; the other keeps its default.
  QCOMPARE(left ? palette.BackgroundColor() : palette.ForegroundColor(), Color{left ? 0xFFFFFFu : 0x000000u});
  QCOMPARE(f.Find<ColorSwatch>(left ? "foregroundSwatch" : "backgroundSwatch")->color(), sample);
  // This hot spot is the colour picker's, matching its row in the tool-cursor table.
  QCOMPARE(wheel->cursor().hotSpot(), QPoint(4, 26));  // the picker's cursor
}

// `QTEST_MAIN` supplies `main`, creating the application and running every private slot. The
// `.moc` include is needed because the `Q_OBJECT` class is declared in this source file.
QTEST_MAIN(EditorPageTest)
#include "editor_page_test.moc"
