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
#include "gui/FullScreenView.h"
#include "gui/TftextDialog.h"
#include "gui/TfzoomWindow.h"

using glintex::Bitmap;
using glintex::gui::FullScreenView;
using glintex::gui::TftextDialog;
using glintex::gui::TfzoomWindow;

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
    form.Sb_buttonClick();
    form.sbnextClick();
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
      glintex::testing::WindowNamed("Tftext"),
      [](QWidget& dialog) {
        QCOMPARE(dialog.size(), QSize(TftextDialog::kClientWidth, TftextDialog::kClientHeight));
        auto* edit = dialog.findChild<QLineEdit*>("Edit");
        QVERIFY(edit->hasFocus());
        QTest::keyClicks(edit, "Go");
        dialog.findChild<QSlider*>("TrackBar1")->setValue(14);
        QCOMPARE(dialog.findChild<QLineEdit*>("editsize")->text(), QStringLiteral("14"));
        QTest::mouseClick(dialog.findChild<QCheckBox*>("g3"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("BB2"), Qt::LeftButton);
      },
      shown);
  f.form.sbtextClick();
  QVERIFY(shown);
  QCOMPARE(f.form.ftext.Edit, std::string("Go"));
  QCOMPARE(f.form.ftext.TrackBar1(), 14);
  QVERIFY(f.form.ftext.g3);
  QVERIFY(!(f.form.editor.EditedPicture == before));
  QVERIFY(f.form.shell.previewPicture == f.form.editor.EditedPicture);
}

void TextPreviewTest::previewShowsClosesAndGoesFullScreen() {
  Fixture f;
  QVERIFY(f.InEditor());
  auto* preview = f.window.findChild<TfzoomWindow*>("Tfzoom");
  QVERIFY(preview != nullptr);
  QVERIFY(!preview->isVisible());
  // Entering the editor put it at (10, 10) of the screen at its own size.
  QCOMPARE(preview->size(), QSize(248, 225));
  QCOMPARE(preview->pos(), f.window.screen()->geometry().topLeft() + QPoint(10, 10));
  f.form.SpeedButton17Click();
  f.window.Refresh();
  QVERIFY(QTest::qWaitForWindowExposed(preview));
  QVERIFY(preview->windowFlags() & Qt::WindowStaysOnTopHint);

  // Unchecked "Stay On Top", then full screen and back: on top again.
  QTest::mouseClick(preview->findChild<QCheckBox*>("sto"), Qt::LeftButton);
  QVERIFY(!(preview->windowFlags() & Qt::WindowStaysOnTopHint));
  preview->findChild<QToolButton*>("SpeedButton2")->click();
  FullScreenView& view = preview->fullScreen();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  QVERIFY(f.form.fzoom.fzaslon.visible);
  QVERIFY(!f.form.fzoom.fzaslon.zap.Empty());
  QCOMPARE(view.findChild<QToolButton*>("sb1")->x(), f.form.fzoom.fzaslon.sb1Left);
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, 300));
  QVERIFY(!view.isVisible());
  QVERIFY(preview->windowFlags() & Qt::WindowStaysOnTopHint);
  QVERIFY(!preview->findChild<QCheckBox*>("sto")->isChecked());

  preview->close();
  QVERIFY(!preview->isVisible());
  QVERIFY(!f.form.shell.PreviewWanted);
}

QTEST_MAIN(TextPreviewTest)
#include "text_preview_test.moc"
