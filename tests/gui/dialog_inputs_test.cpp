// Dialogs take what the user gives them: the Text dialog's number boxes take
// typed numbers and its preview is what OK draws; colour dialogs open on the
// colour they change; the Style box offers only its entries; the Effects
// window names its strength bar and shows its value; the export sub-page
// without an HTML folder hints instead of warning.
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "gui/port/FontColorDialog.h"
#include "gui/port/ImageConversion.h"
#include "gui/port/NamedWidget.h"
#include "gui/widgets/ColorSwatch.h"
#include "picture/Canvas.h"

using glintex::Bitmap;
using glintex::Color;
using glintex::MainForm;
using glintex::gui::ColorSwatch;
using glintex::gui::FromQColor;
using glintex::gui::NamedChild;
using glintex::gui::ToQColor;
using glintex::testing::WhenModalShows;
using glintex::testing::WindowNamed;

// Qt Test runs each private slot as one test function; each builds its own fixture, so no window,
// folder or model state carries from one test to the next.
class DialogInputsTest : public QObject {
  Q_OBJECT

 private slots:
  void textDialogTakesTypedNumbersAndPreviewsWhatOkDraws();
  void colourDialogsOpenOnTheColourTheyChange();
  void styleBoxOffersOnlyItsEntries();
  void effectsStrengthIsLabelledAndShowsItsValue();
  void exportWithoutAFolderHintsAndAsksNothing();
};

namespace {

// Adds two ways to reach a starting page; both call Up first, so they return false before touching
// a page if the window never showed or the template scan never finished.
struct Fixture : glintex::testing::MainWindowFixture {
  // Moves the core straight to the editor through its handlers, then calls Refresh so the window
  // shows the page the form now holds; true only when the form's page really is Editor.
  bool InEditor() {
    if (!Up()) return false;
    form.OnWorkshopClicked();
    form.OnWorkshopNextClicked();
    window.Refresh();
    return form.shell.page == glintex::MainPage::Editor;
  }
  // Unlike InEditor, this clicks the real workshop button and checks by object name that the
  // stacked page area now shows "newButtonPage".
  bool OnNewButtonPage() {
    if (!Up()) return false;
    QTest::mouseClick(Find<QPushButton>("workshopButton"), Qt::LeftButton);
    return Find<QStackedWidget>("pageArea")->currentWidget()->objectName() ==
           QLatin1String("newButtonPage");
  }
};

// The colour the next QColorDialog opens on; the dialog is cancelled.
struct OpenedColour {
  bool shown = false;
  QColor colour;
  // Must be called before the click that opens the dialog: the click blocks while the dialog runs,
  // and the polling registered here runs inside that dialog's event loop. `shown` stays false if
  // no colour dialog becomes active in time.
  void Expect() {
    WhenModalShows(
        [](QWidget& w) { return qobject_cast<QColorDialog*>(&w) != nullptr; },
        [this](QWidget& dialog) {
          // Read before anything else touches the dialog, so this is the colour it opened on.
          colour = static_cast<QColorDialog&>(dialog).currentColor();
          // Cancelling leaves the swatch's colour unchanged for the next pass of the caller's
          // loop.
          static_cast<QDialog&>(dialog).reject();
        },
        shown);
  }
};

// Focus and select-all make the typed text replace the box's content instead of adding to it; a
// box holding "10" then reads "14", not "1014".
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

}  // namespace

void DialogInputsTest::textDialogTakesTypedNumbersAndPreviewsWhatOkDraws() {
  Fixture f;
  QVERIFY(f.InEditor());
  // The picture before the dialog, on which the expected result is drawn afterwards.
  const Bitmap before = f.form.editor.EditedPicture;
  bool shown = false;
  QImage panelShot;
  Bitmap previewed;
  glintex::Point pictureAt;
  // Registered before OnTextClicked, which runs the dialog and returns only once it closes.
  WhenModalShows(
      WindowNamed("TextDialog"),
      [&](QWidget& dialog) {
        QTest::keyClicks(NamedChild<QLineEdit>(dialog, "textEdit"), "Go");
        auto* size = NamedChild<QLineEdit>(dialog, "sizeEdit");
        QVERIFY(!size->isReadOnly());
        // Typing alone moves the matching bar; the box and the bar stay in step without OK.
        TypeInto(size, "14");
        QCOMPARE(NamedChild<QSlider>(dialog, "sizeBar")->value(), 14);
        TypeInto(NamedChild<QLineEdit>(dialog, "horizontalEdit"), "5");
        QCOMPARE(NamedChild<QSlider>(dialog, "horizontalBar")->value(), 5);
        auto* vertical = NamedChild<QLineEdit>(dialog, "verticalEdit");
        TypeInto(vertical, "3");
        // Taken before Return, which closes the dialog.
        panelShot = NamedChild<QWidget>(dialog, "previewPanel")->grab().toImage();
        previewed = f.form.textDialog.PreviewPicture();
        pictureAt = f.form.textDialog.buttonPicturePos;
        // Return in a box settles it and presses OK, the default button.
        QTest::keyClick(vertical, Qt::Key_Return);
      },
      shown);
  // Blocks until the driver's Return presses OK.
  f.form.OnTextClicked();
  QVERIFY(shown);
  QCOMPARE(f.form.textDialog.fontSize(), 14);
  QCOMPARE(f.form.textDialog.labelFont.Points(), 14);
  QCOMPARE(f.form.textDialog.xPosition(), 5);
  QCOMPARE(f.form.textDialog.yPosition(), 3);
  // Draws "Go" at 5,3 with the dialog's font and a clear brush on the old picture, so only glyph
  // pixels change; the dialog's result must equal it exactly.
  Bitmap expected = before;
  glintex::Canvas canvas(expected);
  canvas.font = f.form.textDialog.labelFont;
  canvas.brush.style = glintex::BrushStyle::Clear;
  canvas.TextOut(5, 3, "Go");
  QVERIFY(f.form.editor.EditedPicture == expected);

  // The panel showed exactly that picture: no box behind the text.
  QVERIFY(previewed == expected);
  // Proves the text really changed pixels, so the equalities above are not true on an unchanged
  // picture.
  QVERIFY(!(previewed == before));
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      // The picture sits at buttonPicturePos in the panel, one pixel further in; with pictureAt
      // 4,2 the picture's pixel 0,0 is read at panel pixel 5,3.
      const QPoint at(1 + pictureAt.x + x, 1 + pictureAt.y + y);
      // FromQColor turns the grabbed QColor into a Color so it compares directly with the bitmap;
      // the first mismatch fails the test and names its place.
      if (FromQColor(panelShot.pixelColor(at)) != expected.Pixel(x, y)) {
        QFAIL(qPrintable(QStringLiteral("the preview differs at %1,%2").arg(x).arg(y)));
      }
    }
  }
}

void DialogInputsTest::colourDialogsOpenOnTheColourTheyChange() {
  {
    Fixture f;
    QVERIFY(f.OnNewButtonPage());
    // Another colour was chosen last; each swatch still opens on its own.
    f.form.settings.ColorDialog.Color = 0x000000;
    for (const char* swatch : {"endColorSwatch", "backgroundColorSwatch"}) {
      const Color own = f.Find<ColorSwatch>(swatch)->color();
      OpenedColour opened;
      opened.Expect();
      QTest::mouseClick(f.Find<ColorSwatch>(swatch), Qt::LeftButton);
      QVERIFY2(opened.shown, swatch);
      QCOMPARE(opened.colour, ToQColor(own));
    }
    // Set again before the backdrop button, for the same reason.
    f.form.settings.ColorDialog.Color = 0x000000;
    OpenedColour backdrop;
    backdrop.Expect();
    f.Find<QToolButton>("backdropColorButton")->click();
    QVERIFY(backdrop.shown);
    QCOMPARE(backdrop.colour, ToQColor(f.form.newButton.BackdropColor()));
  }
  // The caption fonts' dialog: its colour button opens on the font's colour.
  const glintex::LanguageTexts builtIn;
  // Built on its own, outside the main window, with the built-in language texts and a colour of
  // 0,0,128.
  glintex::gui::FontColorDialog fonts(QFont(QStringLiteral("DejaVu Sans")), QColor(0, 0, 128), builtIn);
  OpenedColour opened;
  opened.Expect();
  fonts.colorButton()->click();
  QVERIFY(opened.shown);
  QCOMPARE(opened.colour, QColor(0, 0, 128));
  // Cancelling the colour dialog left the font dialog's colour as it was.
  QCOMPARE(fonts.currentColor(), QColor(0, 0, 128));
}

void DialogInputsTest::styleBoxOffersOnlyItsEntries() {
  Fixture f;
  QVERIFY(f.OnNewButtonPage());
  auto* style = f.Find<QComboBox>("styleBox");
  // A box that cannot be edited takes no free text.
  QVERIFY(!style->isEditable());
  QCOMPARE(style->currentText(), QStringLiteral("Linear Vertical"));
  style->setFocus();
  // No entry matches the typed letters, so the selection stays on the first style.
  QTest::keyClicks(style, "Xyz");
  QCOMPARE(style->currentText(), QStringLiteral("Linear Vertical"));
  // Down steps to the next entry, index 1; the model's shown index and the painter's gradient
  // follow at once.
  QTest::keyClick(style, Qt::Key_Down);
  QCOMPARE(style->currentText(), QStringLiteral("Linear Horizontal"));
  QCOMPARE(f.form.newButton.ShownStyleIndex(), 1);
  QCOMPARE(f.form.newButton.PainterGradient().Style(), glintex::GradientStyle::LinearHorizontal);
}

void DialogInputsTest::effectsStrengthIsLabelledAndShowsItsValue() {
  Fixture f;
  QVERIFY(f.InEditor());
  bool shown = false;
  WhenModalShows(
      WindowNamed("EffectsDialog"),
      [&](QWidget& window) {
        auto* caption = NamedChild<QLabel>(window, "strengthLabel");
        auto* value = NamedChild<QLabel>(window, "strengthValueLabel");
        auto* bar = NamedChild<QSlider>(window, "strengthBar");
        QCOMPARE(caption->text(), QStringLiteral("Strength"));
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->buddy(), bar);
        QCOMPARE(value->text(), QStringLiteral("1"));
        bar->setFocus();
        // End moves the bar to its top, 10; Left then steps down by one, and the label and the
        // model both show 9.
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(value->text(), QStringLiteral("10"));
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(value->text(), QStringLiteral("9"));
        QCOMPARE(f.form.editorDialogs.effectsDialog.strength(), 9);
        // Closing ends the modal run, so OnEffectsClicked returns.
        window.close();
      },
      shown);
  f.form.OnEffectsClicked();
  QVERIFY(shown);
}

void DialogInputsTest::exportWithoutAFolderHintsAndAsksNothing() {
  // Anything modal that pops up is counted and closed, while the fixture lives.
  int popped = 0;
  // Declared after `popped`, so it is destroyed first and takes the watch timer, a child of its
  // window, with it before `popped` goes.
  Fixture f;
  QVERIFY(f.Up());
  auto* watch = new QTimer(&f.window);
  QObject::connect(watch, &QTimer::timeout, [&popped] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++popped;
      modal->close();
    }
  });
  // Checks every 10 ms for any active modal widget.
  watch->start(10);
  auto next = [&f] { QTest::mouseClick(f.Find<QPushButton>("wizardNextButton"), Qt::LeftButton); };
  next();
  // One navigation entry, and Refresh so the window shows it before the next Next.
  f.form.navigation.SetEntries({{"Home", "http://example.com", "", "Start"}});
  f.window.Refresh();
  next();
  QCOMPARE(f.Find<QStackedWidget>("wizardPages")->currentWidget()->objectName(),
           QStringLiteral("exportPage"));
  // Reaching the export page with no HTML folder raised no modal box.
  QCOMPARE(popped, 0);
  auto* code = f.Find<QPlainTextEdit>("codeBox");
  QCOMPARE(code->toPlainText(), QString());
  QCOMPARE(code->placeholderText(),
           QStringLiteral("Choose a folder for the HTML file to see its code here."));

  // Once a folder is chosen the code replaces the hint.
  const std::string site = f.program.MakeFolder("site");
  auto* location = f.Find<QLineEdit>("htmlLocationEdit");
  // Typed as a real path into the location box; pressing Next again makes the code appear.
  QTest::keyClicks(location, QString::fromStdString(site));
  next();
  QCOMPARE(popped, 0);
  QVERIFY(code->toPlainText().contains(QStringLiteral("normal_0.png")));
  QCOMPARE(code->placeholderText(), QString());
}

// Creates the application and runs every slot of the class.
QTEST_MAIN(DialogInputsTest)
#include "dialog_inputs_test.moc"
