// The editor's adjustment windows and the Effects window drive the core's
// dialog models: the editor's buttons open them over the picture, every
// move is shown on the canvas at once through the redraw hook, OK and
// Cancel end as the models decide, "Transparent" switches the translucency,
// and the texts come from the language table.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <vector>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "app/MainForm.h"
#include "effects/Brightness.h"
#include "effects/ChannelSwap.h"
#include "effects/ColorEffects.h"
#include "effects/RgbOffset.h"
#include "gui/editor/dialogs/BrightnessDialogWindow.h"
#include "gui/editor/dialogs/ContrastDialogWindow.h"
#include "gui/editor/dialogs/EditorDialogWindows.h"
#include "gui/editor/dialogs/EffectsDialogWindow.h"
#include "gui/port/NamedWidget.h"
#include "gui/editor/dialogs/RgbValuesDialogWindow.h"
#include "gui/editor/dialogs/SwapColorsDialogWindow.h"
#include "gui/port/WindowTexts.h"

using glintex::gui::NamedChild;
using glintex::Bitmap;
using glintex::MainForm;
using glintex::testing::WhenModalShows;
using glintex::testing::WindowNamed;

// Each slot ending in _data supplies rows for the slot of the same name, which Qt Test then runs
// once per row.
class EditorDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void brightnessShowsLiveAndEndsAsTheModelSays_data();
  void brightnessShowsLiveAndEndsAsTheModelSays();
  void adjustmentWindowsAreTranslucentUntilUnchecked_data();
  void adjustmentWindowsAreTranslucentUntilUnchecked();
  void rgbBarsShowTheirValuesAndThePicture();
  void swapRadiosStartClearedAndFollowTheModel();
  void effectsApplyChangesThePictureAndUndoRestoresIt();
  void effectsWindowGoesToTheTopRightWhenTheEditorIsEntered();
  void textsComeFromTheTable();
};

namespace {

// The opacity an adjustment window has while "Transparent" is checked: 180 of 255, about 0.706.
constexpr double kTranslucent = 180.0 / 255.0;

// The main window with the editor entered on the generator's picture; every
// redraw records what the canvas shows at that moment.
struct Fixture : glintex::testing::MainWindowFixture {
  // Enters the editor through core calls without showing the window; the redraw hook is set only
  // afterwards, so `redrawn` starts empty.
  Fixture() {
    form.OnWorkshopClicked();
    form.OnWorkshopNextClicked();
    // Each redraw appends a copy of what the canvas shows; tests clear it or read its last entry.
    ui.SetRedraw([this] { redrawn.push_back(form.editor.DisplayBitmap); });
  }
  // Dereferenced without a check: the main window is taken to own an EditorDialogWindows.
  glintex::gui::EditorDialogWindows& Windows() {
    return *window.findChild<glintex::gui::EditorDialogWindows*>();
  }
  // Opens the dialog by its editor button and runs `drive` on its window.
  bool Run(void (MainForm::*button)(), const char* windowName,
           const std::function<void(QWidget&)>& drive) {
    // Set by the modal driver only once the window named `windowName` became active and `drive`
    // ran.
    bool shown = false;
    // A check that fails inside `drive` returns early: the window is closed
    // all the same so the test goes on.
    const auto driveThenClose = [drive](QWidget& dialog) {
      // A failed check inside `drive` returns from it early; closing here still ends the modal
      // run, so the editor button's call returns and the test can report the failure. A window
      // that `drive` already closed is left alone.
      drive(dialog);
      if (dialog.isVisible()) dialog.close();
    };
    // Registered before the handler call, which blocks while the window runs.
    WhenModalShows(WindowNamed(QString::fromLatin1(windowName)), driveThenClose, shown);
    (form.*button)();
    return shown;
  }
  template <typename T>
  static T* In(QWidget& dialog, const char* name) {
    // Static, so `drive` lambdas that only get the dialog can use it.
    return NamedChild<T>(dialog, QString::fromLatin1(name));
  }

  std::vector<Bitmap> redrawn;
};

// Clicks a radio button on its round mark, where a click checks it.
void Click(QRadioButton* radio) {
  // X 6 lies on the indicator at the button's left edge; half the height centres the click
  // vertically.
  QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// Takes the picture by value, so the caller's bitmap is untouched and the brightened copy can
// serve as an expected result.
Bitmap Brightened(Bitmap picture, int position) {
  glintex::effects::AdjustBrightness(picture, position);
  return picture;
}

}  // namespace

void EditorDialogsTest::brightnessShowsLiveAndEndsAsTheModelSays_data() {
  QTest::addColumn<QString>("button");
  // The test runs once ending with OK and once ending with Cancel.
  QTest::addRow("OK") << "okButton";
  QTest::addRow("Cancel") << "cancelButton";
}

void EditorDialogsTest::brightnessShowsLiveAndEndsAsTheModelSays() {
  QFETCH(QString, button);
  Fixture f;
  const Bitmap edited = f.form.editor.EditedPicture;
  const Bitmap working = f.form.editor.WorkingBitmap;
  const int undoCount = f.form.editor.history.UndoCount();
  // Cleared so the check below shows that moving the bar is what sets it.
  f.form.project.ButtonChanged = false;

  const bool shown = f.Run(&MainForm::OnBrightnessClicked, "BrightnessDialog", [&](QWidget& dialog) {
    auto* bar = Fixture::In<QSlider>(dialog, "adjustmentBar");
    QCOMPARE(bar->value(), 0);
    auto* value = Fixture::In<QLabel>(dialog, "adjustmentValue");
    QCOMPARE(value->text(), QStringLiteral("0"));
    // The bar runs from -255 to 255 and opens at 0.
    QCOMPARE(bar->minimum(), -255);
    QCOMPARE(bar->maximum(), 255);
    QCOMPARE(bar->tickInterval(), 10);
    QCOMPARE(bar->tickPosition(), QSlider::TicksBothSides);
    // Only the two moves below are to be recorded.
    f.redrawn.clear();
    bar->setValue(-100);
    bar->setValue(60);
    // Each move is on the canvas before the next; moves never accumulate.
    QCOMPARE(f.redrawn.size(), std::size_t{2});
    // Both results start from the working picture: 60 is applied to the original, not to the
    // picture already darkened by -100.
    QVERIFY(f.redrawn[0] == Brightened(working, -100));
    QVERIFY(f.redrawn[1] == Brightened(working, 60));
    QCOMPARE(value->text(), QStringLiteral("60"));  // the value beside the bar
    // A move alone marks the button changed, before OK or Cancel.
    QVERIFY(f.form.project.ButtonChanged);
    QTest::mouseClick(Fixture::In<QPushButton>(dialog, button.toLatin1().constData()),
                      Qt::LeftButton);
  });
  QVERIFY(shown);
  // The model has closed the dialog after either button.
  QVERIFY(!f.form.editorDialogs.brightnessDialog.IsOpen());
  // The closing snapshot and the commit, after OK and Cancel alike.
  QCOMPARE(f.form.editor.history.UndoCount(), undoCount + 2);
  // OK commits brightness 60 on the edited picture; Cancel leaves both the edited and the working
  // picture as they were.
  if (button == "okButton") {
    QVERIFY(f.form.editor.EditedPicture == Brightened(edited, 60));
  } else {
    QVERIFY(f.form.editor.EditedPicture == edited);
    QVERIFY(f.form.editor.WorkingBitmap == working);
  }
  // Either ending returns the editor to the pointer tool.
  QCOMPARE(f.form.editor.CurrentTool, glintex::Tool::Pointer);
}

void EditorDialogsTest::adjustmentWindowsAreTranslucentUntilUnchecked_data() {
  // One row per adjustment window: its object name and its expected title.
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("title");
  QTest::addRow("Brightness") << "BrightnessDialog" << "Brightness";
  QTest::addRow("Contrast") << "ContrastDialog" << "Contrast";
  QTest::addRow("RGB Values") << "RgbValuesDialog" << "RGB Values";
  QTest::addRow("Swap Colors") << "SwapColorsDialog" << "Swap Colors";
}

void EditorDialogsTest::adjustmentWindowsAreTranslucentUntilUnchecked() {
  QFETCH(QString, name);
  QFETCH(QString, title);
  Fixture f;
  // Picks the editor handler by the row's name; any name not matched falls through to Swap Colors.
  void (MainForm::*button)() = name == "BrightnessDialog" ? &MainForm::OnBrightnessClicked
                                : name == "ContrastDialog"  ? &MainForm::OnContrastClicked
                                : name == "RgbValuesDialog"      ? &MainForm::OnRgbValuesClicked
                                                       : &MainForm::OnSwapColorsClicked;
  const Bitmap edited = f.form.editor.EditedPicture;
  // Each check ends with Escape, which cancels, so the picture stays unchanged, as checked after
  // the first showing.
  const auto open = [&](const std::function<void(QWidget&)>& check) {
    return f.Run(button, name.toLatin1().constData(), [&](QWidget& dialog) {
      check(dialog);
      QTest::keyClick(&dialog, Qt::Key_Escape);  // Cancel
    });
  };

  QVERIFY(open([&](QWidget& dialog) {
    QCOMPARE(dialog.windowTitle(), title);
    // The window's size is fixed: its minimum equals its maximum.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // Centred on the screen, give or take the frame that is drawn around it.
    const QPoint offCentre =
        dialog.frameGeometry().center() - dialog.screen()->geometry().center();
    // Up to 4 pixels off centre, measured as x plus y distance, are allowed for the frame.
    QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(
                                                   offCentre.x()).arg(offCentre.y())));
    auto* box = Fixture::In<QCheckBox>(dialog, "transparentCheck");
    QCOMPARE(box->text(), QStringLiteral("Transparent"));
    // Opens checked and translucent; each click flips the opacity between kTranslucent and 1.0, so
    // three clicks leave it unchecked and opaque.
    QVERIFY(box->isChecked());
    QCOMPARE(dialog.windowOpacity(), kTranslucent);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(dialog.windowOpacity(), 1.0);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(dialog.windowOpacity(), kTranslucent);
    QTest::mouseClick(box, Qt::LeftButton);
  }));
  QVERIFY(f.form.editor.EditedPicture == edited);
  // The box keeps its state in the model: the next showing is opaque.
  QVERIFY(open([](QWidget& dialog) {
    // The unchecked state from the previous showing is kept.
    QVERIFY(!Fixture::In<QCheckBox>(dialog, "transparentCheck")->isChecked());
    QCOMPARE(dialog.windowOpacity(), 1.0);
  }));
}

void EditorDialogsTest::rgbBarsShowTheirValuesAndThePicture() {
  using Bar = glintex::RgbValuesDialog::Bar;
  Fixture f;
  const Bitmap edited = f.form.editor.EditedPicture;
  const Bitmap working = f.form.editor.WorkingBitmap;
  QVERIFY(f.Run(&MainForm::OnRgbValuesClicked, "RgbValuesDialog", [&](QWidget&) {
    // The same window as the one being driven, reached through EditorDialogWindows so its bars can
    // be set by enum.
    auto& window = f.Windows().rgb();
    struct Move {
      Bar bar;
      int position;
      const char* edit;
      const char* text;
    };
    // Positive values show a plus sign and 0 shows none; blue ends back at 0, so the final offsets
    // are 255, -5 and 0.
    const Move moves[] = {{Bar::Red, 255, "redEdit", "+255"},
                          {Bar::Green, -5, "greenEdit", "-5"},
                          {Bar::Blue, 5, "blueEdit", "+5"},
                          {Bar::Blue, 0, "blueEdit", "0"}};
    for (const Move& move : moves) {
      window.Bar(move.bar).setValue(move.position);
      QCOMPARE(Fixture::In<QLineEdit>(window, move.edit)->text(), QString::fromLatin1(move.text));
    }
    Bitmap expected;
    // Expected from the working picture with the final offsets only: earlier positions leave no
    // trace.
    glintex::effects::OffsetRgb(working, {255, -5, 0}, expected);
    QVERIFY(f.redrawn.back() == expected);
    // The number boxes are read-only; values come from the bars.
    QVERIFY(Fixture::In<QLineEdit>(window, "redEdit")->isReadOnly());
    QTest::mouseClick(Fixture::In<QPushButton>(window, "okButton"), Qt::LeftButton);
  }));
  Bitmap expected;
  // OK applies the same offsets to the edited picture.
  glintex::effects::OffsetRgb(edited, {255, -5, 0}, expected);
  QVERIFY(f.form.editor.EditedPicture == expected);

  // The next showing starts from 0 again.
  QVERIFY(f.Run(&MainForm::OnRgbValuesClicked, "RgbValuesDialog", [&](QWidget& dialog) {
    // Every showing starts all bars at 0, whatever was committed before.
    QCOMPARE(f.Windows().rgb().Bar(Bar::Red).value(), 0);
    QCOMPARE(Fixture::In<QLineEdit>(dialog, "redEdit")->text(), QStringLiteral("0"));
    QTest::mouseClick(Fixture::In<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
  }));
  // Cancelling at zero offsets leaves the committed picture as it is.
  QVERIFY(f.form.editor.EditedPicture == expected);
}

void EditorDialogsTest::swapRadiosStartClearedAndFollowTheModel() {
  Fixture f;
  const Bitmap working = f.form.editor.WorkingBitmap;
  const int undoCount = f.form.editor.history.UndoCount();
  // Collects the five radios in name order, so r[1] is swapRadio2 and lines up with
  // kChannelSwaps[1].
  const auto radios = [](QWidget& dialog) {
    std::vector<QRadioButton*> all;
    for (const char* name : {"swapRadio1", "swapRadio2", "swapRadio3", "swapRadio4", "swapRadio5"}) {
      all.push_back(Fixture::In<QRadioButton>(dialog, name));
    }
    return all;
  };
  QVERIFY(f.Run(&MainForm::OnSwapColorsClicked, "SwapColorsDialog", [&](QWidget& dialog) {
    const std::vector<QRadioButton*> r = radios(dialog);
    QCOMPARE(r[2]->text(), QStringLiteral("RGB to BRG"));
    for (QRadioButton* radio : r) QVERIFY(!radio->isChecked());
    // Checking a swap runs it on the working picture at once and redraws it.
    Click(r[1]);  // "RGB to BGR"
    QVERIFY(r[1]->isChecked());
    Bitmap swapped = working;
    glintex::effects::SwapChannels(swapped, glintex::effects::kChannelSwaps[1]);
    QVERIFY(f.redrawn.back() == swapped);
    // The checked one again: nothing runs, it stays checked.
    Click(r[1]);
    QVERIFY(r[1]->isChecked());
    QVERIFY(f.form.editor.WorkingBitmap == swapped);
    QCOMPARE(f.form.editor.history.UndoCount(), undoCount + 1);
    // "RGB to BRG" then "RGB to GBR" bring the first swap's result back.
    Click(r[2]);
    QVERIFY(!r[1]->isChecked());
    Click(r[4]);
    QVERIFY(r[4]->isChecked());
    QVERIFY(f.form.editor.WorkingBitmap == swapped);
    QTest::mouseClick(Fixture::In<QPushButton>(dialog, "okButton"), Qt::LeftButton);
  }));
  // One snapshot per click that swapped, and the commit.
  QCOMPARE(f.form.editor.history.UndoCount(), undoCount + 4);
  QVERIFY(f.Run(&MainForm::OnSwapColorsClicked, "SwapColorsDialog", [&](QWidget& dialog) {
    // A new showing clears every radio again.
    for (QRadioButton* radio : radios(dialog)) QVERIFY(!radio->isChecked());
    QTest::mouseClick(Fixture::In<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
  }));
}

void EditorDialogsTest::effectsApplyChangesThePictureAndUndoRestoresIt() {
  Fixture f;
  const Bitmap edited = f.form.editor.EditedPicture;
  const int undoCount = f.form.editor.history.UndoCount();
  // Invert applied to the edited picture is what Apply should commit.
  Bitmap inverted = edited;
  glintex::effects::Invert(inverted);

  QVERIFY(f.Run(&MainForm::OnEffectsClicked, "EffectsDialog", [&](QWidget& window) {
    // The Effects window is a tool window that stays on top and, unlike the adjustment windows, is
    // opaque.
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(window.windowOpacity(), 1.0);
    QVERIFY(f.form.editor.effectsWindow == glintex::EffectsWindowState::Open);
    auto* list = Fixture::In<QListWidget>(window, "effectList");
    auto* apply = Fixture::In<QPushButton>(window, "applyButton");
    // 18 effects, "Anti Alias" first, none current, strength 1.
    QCOMPARE(list->count(), 18);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Anti Alias"));
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(Fixture::In<QSlider>(window, "strengthBar")->value(), 1);
    // Nothing selected: Apply does nothing.
    QTest::mouseClick(apply, Qt::LeftButton);
    // Apply with no effect chosen adds no undo step.
    QCOMPARE(f.form.editor.history.UndoCount(), undoCount);

    const QList<QListWidgetItem*> invert = list->findItems("Invert", Qt::MatchExactly);
    QCOMPARE(invert.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(invert[0]).center());
    // The model's selected index follows the clicked list row.
    QCOMPARE(f.form.editorDialogs.effectsDialog.selectedEffect(), list->row(invert[0]));
    QTest::mouseClick(apply, Qt::LeftButton);
    // Apply commits at once and adds exactly one undo step; the canvas then shows the working
    // picture.
    QVERIFY(f.form.editor.EditedPicture == inverted);
    QCOMPARE(f.form.editor.history.UndoCount(), undoCount + 1);
    QVERIFY(f.redrawn.back() == f.form.editor.WorkingBitmap);

    // The window's own undo and redo buttons act on the editor's history, and each redraws the
    // canvas.
    QTest::mouseClick(Fixture::In<QToolButton>(window, "undoButton"), Qt::LeftButton);
    QVERIFY(f.form.editor.EditedPicture == edited);
    QVERIFY(f.redrawn.back() == f.form.editor.DisplayBitmap);
    QTest::mouseClick(Fixture::In<QToolButton>(window, "redoButton"), Qt::LeftButton);
    QVERIFY(f.form.editor.EditedPicture == inverted);
    // The keys press the same buttons.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(f.form.editor.EditedPicture == edited);
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QVERIFY(f.form.editor.EditedPicture == inverted);
    // Ctrl+Shift+Z redoes just as Ctrl+Y does.
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QVERIFY(f.form.editor.EditedPicture == inverted);
    QTest::mouseClick(Fixture::In<QPushButton>(window, "closeButton"), Qt::LeftButton);
  }));
  // Closing the window returns the editor to the pointer tool and closes the model.
  QCOMPARE(f.form.editor.CurrentTool, glintex::Tool::Pointer);
  QVERIFY(!f.form.editorDialogs.effectsDialog.IsOpen());

  // The entry and the strength stay for the next showing.
  QVERIFY(f.Run(&MainForm::OnEffectsClicked, "EffectsDialog", [&](QWidget& window) {
    auto* list = Fixture::In<QListWidget>(window, "effectList");
    // The chosen entry is still current on the next showing.
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Invert"));
    window.close();
  }));
}

void EditorDialogsTest::effectsWindowGoesToTheTopRightWhenTheEditorIsEntered() {
  Fixture f;
  QWidget& effects = f.Windows().effects();
  // A position the editor's entry must override.
  effects.move(200, 200);
  // Entering the editor again places the window 10 pixels in from the screen's top right: on a
  // 1920-pixel screen at 0 with a 300-pixel frame, x is 1610 and y is 10.
  f.form.OnWorkshopNextClicked();
  const QRect screen = f.window.screen()->geometry();
  QCOMPARE(effects.frameGeometry().topLeft(),
           QPoint(screen.left() + screen.width() - effects.frameGeometry().width() - 10,
                  screen.top() + 10));
  // Left where the user puts it until the editor is entered again.
  effects.move(100, 100);
  // Opening the window by its button does not move it.
  QVERIFY(f.Run(&MainForm::OnEffectsClicked, "EffectsDialog", [](QWidget& w) { w.close(); }));
  QCOMPARE(effects.pos(), QPoint(100, 100));
}

void EditorDialogsTest::textsComeFromTheTable() {
  Fixture f;
  auto& windows = f.Windows();
  // Each window paired with the table section its texts come from.
  const std::pair<QWidget*, const char*> tables[] = {{&windows.brightness(), "BrightnessDialog"},
                                                     {&windows.contrast(), "ContrastDialog"},
                                                     {&windows.rgb(), "RgbValuesDialog"},
                                                     {&windows.swap(), "SwapColorsDialog"},
                                                     {&windows.effects(), "EffectsDialog"}};
  // Every control the table names is in its window.
  for (const auto& [window, name] : tables) {
    // ApplyTexts returns an empty list for every window here.
    QCOMPARE(glintex::gui::ApplyTexts(*window, name, f.form.texts), QStringList());
  }
  QCOMPARE(Fixture::In<QLabel>(windows.rgb(), "greenLabel")->text(), QStringLiteral("Green"));
  QCOMPARE(Fixture::In<QLabel>(windows.contrast(), "adjustmentLabel")->text(), QStringLiteral("Contrast"));
  QCOMPARE(windows.effects().windowTitle(), QStringLiteral("Effects"));
  QCOMPARE(Fixture::In<QPushButton>(windows.effects(), "applyButton")->text(), QStringLiteral("Apply"));

  // Overrides in the "Transparent" section reach the RGB, Swap Colors, Effects and Brightness
  // windows alike, and the "Text" section's OK reaches the Swap Colors OK button.
  f.form.texts.SetOverride("Transparent", "RGBValues", "RGB-Werte");
  f.form.texts.SetOverride("Transparent", "Transparent", "Durchsichtig");
  f.form.texts.SetOverride("Transparent", "Apply", "Anwenden");
  f.form.texts.SetOverride("Transparent", "Red", "Rot");
  f.form.texts.SetOverride("Text", "OK", "Gut");
  // Pushes the overridden texts into the windows, which already exist.
  f.window.ApplyLanguage();
  QCOMPARE(windows.rgb().windowTitle(), QStringLiteral("RGB-Werte"));
  QCOMPARE(Fixture::In<QLabel>(windows.rgb(), "redLabel")->text(), QStringLiteral("Rot"));
  QCOMPARE(Fixture::In<QPushButton>(windows.swap(), "okButton")->text(), QStringLiteral("Gut"));
  QCOMPARE(Fixture::In<QCheckBox>(windows.swap(), "transparentCheck")->text(), QStringLiteral("Durchsichtig"));
  QCOMPARE(Fixture::In<QPushButton>(windows.effects(), "applyButton")->text(),
           QStringLiteral("Anwenden"));
  // Brightness and Contrast follow the language too; their titles keep theirs.
  QCOMPARE(Fixture::In<QCheckBox>(windows.brightness(), "transparentCheck")->text(),
           QStringLiteral("Durchsichtig"));
  QCOMPARE(windows.brightness().windowTitle(), QStringLiteral("Brightness"));
}

// Creates the application and runs every slot, the data-driven ones once per row.
QTEST_MAIN(EditorDialogsTest)
#include "editor_dialogs_test.moc"
