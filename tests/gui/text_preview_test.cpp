// The Text dialog, the Preview window and the full-screen view bind to the
// core: typing and OK put the caption on the edited picture, the Preview
// shows the picture and goes when closed, and the full-screen view covers
// the screen until a click, which leaves the Preview on top again.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "gui/editor/FullScreenView.h"
#include "gui/editor/PicturePreviewWindow.h"
#include "gui/editor/dialogs/TextDialogWindow.h"
#include "gui/port/NamedWidget.h"

using glintex::gui::NamedChild;
using glintex::Bitmap;
using glintex::gui::FullScreenView;
using glintex::gui::TextDialogWindow;
using glintex::gui::PicturePreviewWindow;

class TextPreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void textDialogDrawsTheTypedCaption();
  void previewShowsClosesAndGoesFullScreen();
};

namespace {

// The main window in the editor with the new-button page's picture.
struct Fixture : glintex::testing::MainWindowFixture {
  bool InEditor() {
    if (!Up()) return false;
    form.OnWorkshopClicked();
    form.OnWorkshopNextClicked();
    window.Refresh();
    return form.shell.page == glintex::MainPage::Editor;
  }
};

}  // namespace

void TextPreviewTest::textDialogDrawsTheTypedCaption() {
  Fixture f;
  QVERIFY(f.InEditor());
  const Bitmap before = f.form.editor.EditedPicture;
  bool shown = false;
  glintex::testing::WhenModalShows(
      glintex::testing::WindowNamed("TextDialog"),
      [](QWidget& dialog) {
        QCOMPARE(dialog.size(), QSize(TextDialogWindow::kClientWidth, TextDialogWindow::kClientHeight));
        auto* edit = NamedChild<QLineEdit>(dialog, "textEdit");
        QVERIFY(edit->hasFocus());
        QTest::keyClicks(edit, "Go");
        NamedChild<QSlider>(dialog, "sizeBar")->setValue(14);
        QCOMPARE(NamedChild<QLineEdit>(dialog, "sizeEdit")->text(), QStringLiteral("14"));
        QTest::mouseClick(NamedChild<QCheckBox>(dialog, "buttonCenterCheck"), Qt::LeftButton);
        QTest::mouseClick(NamedChild<QPushButton>(dialog, "okButton"), Qt::LeftButton);
      },
      shown);
  f.form.OnTextClicked();
  QVERIFY(shown);
  QCOMPARE(f.form.textDialog.Text, std::string("Go"));
  QCOMPARE(f.form.textDialog.fontSize(), 14);
  QVERIFY(f.form.textDialog.buttonCenterChecked);
  QVERIFY(!(f.form.editor.EditedPicture == before));
  QVERIFY(f.form.shell.previewPicture == f.form.editor.EditedPicture);
}

void TextPreviewTest::previewShowsClosesAndGoesFullScreen() {
  Fixture f;
  QVERIFY(f.InEditor());
  auto* preview = NamedChild<PicturePreviewWindow>(f.window, "PicturePreview");
  QVERIFY(preview != nullptr);
  QVERIFY(!preview->isVisible());
  // Entering the editor put it at (10, 10) of the screen at its own size.
  QCOMPARE(preview->size(), QSize(248, 225));
  QCOMPARE(preview->pos(), f.window.screen()->geometry().topLeft() + QPoint(10, 10));
  f.form.OnPreviewClicked();
  f.window.Refresh();
  QVERIFY(QTest::qWaitForWindowExposed(preview));
  QVERIFY(preview->windowFlags() & Qt::WindowStaysOnTopHint);

  // Unchecked "Stay On Top", then full screen and back: on top again.
  QTest::mouseClick(NamedChild<QCheckBox>(*preview, "stayOnTopCheck"), Qt::LeftButton);
  QVERIFY(!(preview->windowFlags() & Qt::WindowStaysOnTopHint));
  NamedChild<QToolButton>(*preview, "fullScreenButton")->click();
  FullScreenView& view = preview->fullScreen();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  QVERIFY(f.form.picturePreview.fullScreenPreview.visible);
  QVERIFY(!f.form.picturePreview.fullScreenPreview.backdrop.Empty());
  QCOMPARE(NamedChild<QToolButton>(view, "closeButton")->x(), f.form.picturePreview.fullScreenPreview.closeButtonLeft);
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, 300));
  QVERIFY(!view.isVisible());
  QVERIFY(preview->windowFlags() & Qt::WindowStaysOnTopHint);
  QVERIFY(!NamedChild<QCheckBox>(*preview, "stayOnTopCheck")->isChecked());

  preview->close();
  QVERIFY(!preview->isVisible());
  QVERIFY(!f.form.shell.PreviewWanted);
}

QTEST_MAIN(TextPreviewTest)
#include "text_preview_test.moc"
