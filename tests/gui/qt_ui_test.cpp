// The Ui port on Qt: message box answers, the registry of dialog windows,
// the colour dialog's custom colours, the font mapping, the save dialog's
// extension and overwrite prompt, pictures through the clipboard and the
// progress window.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "gui/port/FontColorDialog.h"
#include "gui/port/FontConversion.h"
#include "gui/port/ImageConversion.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/shell/ProgressWindow.h"
#include "lang/LanguageTexts.h"

using glintex::gui::NamedChild;
using namespace glintex;
using glintex::gui::QtUi;

// These declarations let the QTest data columns and QFETCH hold MessageButtons and Answer values;
// without them messageAnswers_data would not compile.
Q_DECLARE_METATYPE(glintex::MessageButtons)
Q_DECLARE_METATYPE(glintex::Answer)

class QtUiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  // QtTest calls messageAnswers_data first, then runs messageAnswers once for each row added
  // there.
  void messageAnswers_data();
  void messageAnswers();
  void showModalFindsTheRegisteredWindow();
  void customColoursGoInAndComeOut();
  void fontKeepsHeightAndColour();
  void browserThatCannotStartIsReported();
  void saveDialogAddsExtensionAndAsksBeforeOverwriting();
  void picturesThroughTheClipboard();
  void progressWindow();
};

namespace {

// Runs `drive` on the modal window of type T once it is up.
template <typename T>
void WhenModal(std::function<void(T&)> drive) {
  // The zero-delay timer runs the lambda once control reaches an event loop, which is the loop of
  // the dialog the next call opens. WhenModal must therefore be called before the call that opens
  // the dialog.
  QTimer::singleShot(0, [drive] {
    // If no modal widget is active, or it is not a T, qobject_cast yields null and drive is
    // skipped.
    if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) drive(*window);
  });
}

}  // namespace

// messageAnswers expects each message box caption to equal the application name set here.
void QtUiTest::initTestCase() { QApplication::setApplicationName(QStringLiteral("Glintex")); }

// Each row gives the button set, the default button, the key or click to simulate, and the
// expected answer. For example, Yes/No with default Yes and Escape gives No, because Escape picks
// the cancelling button rather than the default.
void QtUiTest::messageAnswers_data() {
  QTest::addColumn<MessageButtons>("buttons");
  QTest::addColumn<Answer>("defaultButton");
  QTest::addColumn<QString>("action");
  QTest::addColumn<Answer>("answer");
  QTest::newRow("OK box, Escape") << MessageButtons::Ok << Answer::Ok << "escape" << Answer::Ok;
  QTest::newRow("Yes/No, Escape is No")
      << MessageButtons::YesNo << Answer::Yes << "escape" << Answer::No;
  QTest::newRow("Yes/No/Cancel, Escape is Cancel")
      << MessageButtons::YesNoCancel << Answer::Yes << "escape" << Answer::Cancel;
  // Return takes the default button, so default No gives No.
  QTest::newRow("Enter takes the default")
      << MessageButtons::YesNoCancel << Answer::No << "enter" << Answer::No;
  QTest::newRow("Yes clicked") << MessageButtons::YesNoCancel << Answer::No << "yes" << Answer::Yes;
}

void QtUiTest::messageAnswers() {
  QFETCH(MessageButtons, buttons);
  QFETCH(Answer, defaultButton);
  QFETCH(QString, action);
  QFETCH(Answer, answer);
  QtUi ui;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The lambda captures by reference, which works because it runs inside ui.Message, while these
  // locals are still alive.
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    caption = box.windowTitle();
    icon = box.icon();
    if (action == "escape") QTest::keyClick(&box, Qt::Key_Escape);
    if (action == "enter") QTest::keyClick(&box, Qt::Key_Return);
    if (action == "yes") box.button(QMessageBox::Yes)->click();
  });
  // Message blocks in the box's event loop, and the queued lambda closes the box from inside that
  // loop.
  QCOMPARE(ui.Message(MessageKind::Question, "Save project changes?", buttons, defaultButton),
           answer);
  QCOMPARE(caption, QStringLiteral("Glintex"));
  // MessageKind::Question must come out as the Question icon.
  QCOMPARE(icon, QMessageBox::Question);
}

// ShowModal dispatches on model.Kind() to the window registered under that string, and throws
// std::logic_error when no window is registered for that kind.
void QtUiTest::showModalFindsTheRegisteredWindow() {
  struct Model : DialogModel {
    const char* Kind() const override { return "TestDialog"; }
    int shown = 0;
  };
  struct Window : gui::ModalWindow {
    // RunModal only counts calls, so the test can see that dispatch reached this window.
    void RunModal(DialogModel& model) override { ++static_cast<Model&>(model).shown; }
  };
  QtUi ui;
  Model model;
  Window window;
  QVERIFY_THROWS_EXCEPTION(std::logic_error, ui.ShowModal(model));
  ui.RegisterModal("TestDialog", window);
  ui.ShowModal(model);
  QCOMPARE(model.shown, 1);
  // After unregistering, the same kind throws again.
  ui.UnregisterModal("TestDialog");
  QVERIFY_THROWS_EXCEPTION(std::logic_error, ui.ShowModal(model));
}

// ChooseColor puts state.CustomColors into QColorDialog's custom slots and state.Color into the
// dialog. It copies the slots back even when the dialog is cancelled.
void QtUiTest::customColoursGoInAndComeOut() {
  QtUi ui;
  ColorDialogState state;
  state.Color = MakeColor(10, 20, 30);
  state.CustomColors[3] = MakeColor(200, 100, 50);
  QColor seen, initial;
  WhenModal<QColorDialog>([&](QColorDialog& dialog) {
    seen = QColorDialog::customColor(3);
    initial = dialog.currentColor();
    // setCustomColor is static and changes the process-wide slot, the same slot ChooseColor reads
    // back.
    QColorDialog::setCustomColor(5, QColor(1, 2, 3));  // the user adds one
    dialog.setCurrentColor(QColor(40, 50, 60));
    dialog.reject();
  });
  // reject makes ChooseColor return false and leaves state.Color untouched.
  QVERIFY(!ui.ChooseColor(state));
  QCOMPARE(seen, QColor(200, 100, 50));
  QCOMPARE(initial, QColor(10, 20, 30));
  QCOMPARE(state.Color, MakeColor(10, 20, 30));         // cancelled: no colour chosen
  QCOMPARE(state.CustomColors[5], MakeColor(1, 2, 3));  // but the custom one is kept

  WhenModal<QColorDialog>([&](QColorDialog& dialog) {
    dialog.setCurrentColor(QColor(40, 50, 60));
    dialog.accept();
  });
  // The same state is reused, so slot 5 still holds (1, 2, 3); accepting returns true and takes
  // the dialog's colour.
  QVERIFY(ui.ChooseColor(state));
  QCOMPARE(state.Color, MakeColor(40, 50, 60));
}

// The dialog shows the height -16 as 12.0 points, and ChooseFont hands it back as -16. Only the
// style flags and the colour change.
void QtUiTest::fontKeepsHeightAndColour() {
  QtUi ui;
  Font font;
  font.name = "DejaVu Sans";
  font.height = -16;  // 12 pt
  font.color = MakeColor(0, 0, 128);
  QFont shown;
  QColor shownColor;
  WhenModal<gui::FontColorDialog>([&](gui::FontColorDialog& dialog) {
    shown = dialog.currentFont();
    shownColor = dialog.currentColor();
    // The user picks the bold style, underline, strike-out and a colour.
    QFont bolder = QFontDatabase::font(QStringLiteral("DejaVu Sans"), QStringLiteral("Bold"), 12);
    bolder.setUnderline(true);
    bolder.setStrikeOut(true);
    dialog.setCurrentFont(bolder);
    // This is queued before the colour button is clicked, because that click opens the nested
    // colour dialog's own modal loop.
    WhenModal<QColorDialog>([](QColorDialog& colors) {
      colors.setCurrentColor(QColor(200, 40, 10));
      colors.accept();
    });
    dialog.colorButton()->click();
    dialog.accept();
  });
  QVERIFY(ui.ChooseFont(font));
  QCOMPARE(shown.pointSizeF(), 12.0);
  // The dialog opens on the plain style, because the Font starts with no bold or italic.
  QVERIFY(!shown.bold());
  QVERIFY(!shown.italic());
  QCOMPARE(shownColor, QColor(0, 0, 128));
  QCOMPARE(font.height, -16);
  QVERIFY(font.bold);
  QVERIFY(font.underline);
  QVERIFY(font.strikeOut);
  QVERIFY(!font.italic);
  QCOMPARE(font.color, MakeColor(200, 40, 10));

  // Cancel keeps everything, the colour chosen in between too.
  const Font kept = font;
  // Cancelling must throw away both the colour set in between and the 20-point font.
  WhenModal<gui::FontColorDialog>([&](gui::FontColorDialog& dialog) {
    dialog.setCurrentColor(QColor(1, 2, 3));
    dialog.setCurrentFont(QFontDatabase::font(QStringLiteral("DejaVu Sans"), QString(), 20));
    dialog.reject();
  });
  QVERIFY(!ui.ChooseFont(font));
  QVERIFY(font == kept);
  // Escape in the font's name box cancels the whole dialog.
  WhenModal<gui::FontColorDialog>([&](gui::FontColorDialog& dialog) {
    dialog.setCurrentColor(QColor(1, 2, 3));
    // Escape in the line edit inside fontChooser must reject the whole dialog, not just that box.
    QTest::keyClick(dialog.fontChooser()->findChild<QLineEdit*>(), Qt::Key_Escape);
  });
  QVERIFY(!ui.ChooseFont(font));
  QVERIFY(font == kept);

  // A positive height is the cell, taller than the character it holds.
  Font cell = font;
  cell.height = 16;
  // A positive height measures the cell, so 16 gives less than the 12 points that -16 gave.
  QVERIFY(gui::ToQFont(cell).pointSizeF() < 12.0);
}

// OpenInBrowser's result follows the exit status of the first xdg-open on PATH: status 3 gives
// false and status 0 gives true.
void QtUiTest::browserThatCannotStartIsReported() {
  QtUi ui;
  QTemporaryDir bin;
  QVERIFY(bin.isValid());
  const QByteArray path = qgetenv("PATH");
  // An xdg-open that finds no browser (exit status 3), then one that does.
  const auto opener = [&](int status) {
    // Truncate lets the second call replace the first script in place.
    QFile script(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write("#!/bin/sh\nexit " + QByteArray::number(status) + "\n");
    script.close();
    // Without the owner execute bit the script could not be run.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  qputenv("PATH", bin.path().toLocal8Bit());
  opener(3);
  const bool withoutBrowser = ui.OpenInBrowser("/tmp/preview.html");
  opener(0);
  const bool withBrowser = ui.OpenInBrowser("/tmp/preview.html");
  // PATH is restored before the checks, because a failing QVERIFY returns early and would
  // otherwise leave PATH pointing at the deleted temporary folder.
  qputenv("PATH", path);
  QVERIFY(!withoutBrowser);
  QVERIFY(withBrowser);
}

// The typed name "site" has no extension, so ChooseSaveFile appends ".glx". That makes it the
// existing site.glx, which triggers the overwrite question; answering Yes returns the full path.
void QtUiTest::saveDialogAddsExtensionAndAsksBeforeOverwriting() {
  QtUi ui;
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString existing = dir.filePath(QStringLiteral("site.glx"));
  QFile file(existing);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();

  bool asked = false;
  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    // This is queued before Return, so it is already waiting when the overwrite question opens.
    WhenModal<QMessageBox>([&](QMessageBox& question) {
      asked = true;
      question.button(QMessageBox::Yes)->click();
    });
    auto* name = NamedChild<QLineEdit>(dialog, QStringLiteral("fileNameEdit"));
    name->setText(QStringLiteral("site"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  const std::optional<std::string> chosen =
      ui.ChooseSaveFile("Save Project As", {"Glintex File", "*.glx"}, ".glx",
                        dir.filePath(QStringLiteral("Untitled1")).toStdString());
  QVERIFY(asked);
  QVERIFY(chosen.has_value());
  QCOMPARE(QString::fromStdString(*chosen), existing);

  WhenModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  // Rejecting the dialog gives an empty optional, even with an empty starting path.
  QVERIFY(!ui.ChooseSaveFile("Save", {"Glintex File", "*.glx"}, ".glx", "").has_value());
}

// In the 3x2 bitmap, ToQImage keeps pixels at the same coordinates: (0,0) red and (2,1) (1,2,3).
// The clipboard round trip must return a bitmap equal to the original.
void QtUiTest::picturesThroughTheClipboard() {
  QtUi ui;
  Bitmap picture(3, 2);
  picture.SetPixel(0, 0, MakeColor(255, 0, 0));
  picture.SetPixel(2, 1, MakeColor(1, 2, 3));
  const QImage image = gui::ToQImage(picture);
  QCOMPARE(image.pixelColor(0, 0), QColor(255, 0, 0));
  QCOMPARE(image.pixelColor(2, 1), QColor(1, 2, 3));

  ui.SetClipboardBitmap(picture);
  const std::optional<Bitmap> back = ui.ClipboardBitmap();
  QVERIFY(back.has_value());
  QVERIFY(*back == picture);
  ui.SetClipboardText("<table>");
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<table>"));
}

void QtUiTest::progressWindow() {
  LanguageTexts texts;
  gui::ProgressWindow window(texts);
  QtUi ui;
  // Attaching the window does not show it. The caption, sizes and stay-on-top flag checked next
  // come from the ProgressWindow constructor and the language texts.
  ui.SetProgressWindow(&window);
  QCOMPARE(window.windowTitle(), QStringLiteral("Loading..."));
  QCOMPARE(window.size(), QSize(335, 54));
  QCOMPARE(window.bar()->size(), QSize(300, 17));
  QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);

  // ShowProgress shows the window and uses its argument as the bar maximum, here 9.
  ui.ShowProgress(9);
  QVERIFY(window.isVisible());
  QCOMPARE(window.bar()->maximum(), 9);
  ui.SetProgress(4);
  QCOMPARE(window.bar()->value(), 4);
  ui.SetProgressCaption("Progress");
  QCOMPARE(window.windowTitle(), QStringLiteral("Progress"));
  // Each activation reads the caption from the language again.
  QWidget other;
  other.show();
  other.activateWindow();
  // Activation goes through the window system asynchronously, so qWaitFor polls until the focus
  // has actually moved.
  QVERIFY(QTest::qWaitFor([&] { return other.isActiveWindow(); }));
  QCOMPARE(window.windowTitle(), QStringLiteral("Progress"));
  window.activateWindow();
  QVERIFY(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
  // Reactivating the progress window replaces the caption set by SetProgressCaption with the
  // language's caption.
  QCOMPARE(window.windowTitle(), QStringLiteral("Loading..."));
  ui.HideProgress();
  QVERIFY(!window.isVisible());
}

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot in order.
QTEST_MAIN(QtUiTest)
#include "qt_ui_test.moc"
