/*
 * Builds the floating preview as a tool window: a painted panel above a bottom bar that holds the
 * stay-on-top check and the full-screen button. State comes from MainForm, with shell giving
 * visibility, colour and picture, and picturePreview giving the on-top flag and the picture's
 * position. User events reach picturePreview handlers through run_, while resizeEvent calls
 * OnResize directly. CreateTextAndPreviewWindows makes the Text dialog and this window as children
 * of the main window and registers the preview with FloatingWindows.
 */
#include "gui/editor/PicturePreviewWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "gui/editor/FloatingWindows.h"
#include "gui/editor/FullScreenView.h"
#include "gui/editor/dialogs/TextDialogWindow.h"
#include "gui/port/HandlerCall.h"
#include "gui/port/ImageConversion.h"
#include "gui/port/QtUi.h"
#include "gui/port/WindowTexts.h"
#include "gui/widgets/Glyphs.h"

namespace glintex::gui {

namespace {

// The panel picturePanel: its colour, and the button centred by the core.
class PreviewPanel : public QWidget {
 public:
  PreviewPanel(const MainForm& form, QWidget* parent) : QWidget(parent), form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  // Converts the picture on every call; Refresh calls it each time.
  void Show() {
    image_ = ToQImage(form_.shell.previewPicture);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(form_.shell.previewWindowColor));
    // The picture is drawn at its own size, over the window colour, at the position picturePreview
    // picks.
    const Point at = form_.picturePreview.PicturePos(form_.shell.previewPicture);
    p.drawImage(at.x, at.y, image_);
  }

 private:
  const MainForm& form_;
  QImage image_;
};

}  // namespace

PicturePreviewWindow::PicturePreviewWindow(MainForm& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      form_(form),
      run_(std::move(run)),
      picturePanel_(new PreviewPanel(form, this)),
      stayOnTopCheck_(new QCheckBox(this)),
      fullScreenButton_(new QToolButton(this)),
      fullScreenView_(new FullScreenView(form.picturePreview.fullScreenPreview, [this] {
        run_([this] { form_.picturePreview.OnFullScreenViewClicked(); });
      })) {
  setObjectName(QStringLiteral("PicturePreview"));
  picturePanel_->setObjectName(QStringLiteral("picturePanel"));
  stayOnTopCheck_->setObjectName(QStringLiteral("stayOnTopCheck"));
  fullScreenButton_->setObjectName(QStringLiteral("fullScreenButton"));
  fullScreenButton_->setIcon(FullScreenGlyph());
  fullScreenButton_->setAutoRaise(true);
  fullScreenButton_->setFixedSize(25, 25);

  auto* bottomBar = new QWidget(this);
  bottomBar->setObjectName(QStringLiteral("bottomBar"));
  bottomBar->setFixedHeight(PicturePreview::kBottomBarHeight);
  auto* bar = new QHBoxLayout(bottomBar);
  bar->setContentsMargins(4, 0, 2, 0);
  bar->addWidget(stayOnTopCheck_);
  bar->addStretch();
  bar->addWidget(fullScreenButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(picturePanel_, 1);
  layout->addWidget(bottomBar);
  resize(PicturePreview::kWindowSize.width, PicturePreview::kWindowSize.height);

  connect(stayOnTopCheck_, &QCheckBox::clicked, this, [this] { run_([this] { form_.picturePreview.OnStayOnTopClicked(); }); });
  connect(fullScreenButton_, &QToolButton::clicked, this, [this] {
    // The screen size is measured here and passed in; 640 by 480 is used when there is no primary
    // screen.
    QScreen* display = QGuiApplication::primaryScreen();
    const QSize size = display != nullptr ? display->geometry().size() : QSize(640, 480);
    run_([this, size] {
      form_.picturePreview.OnFullScreenClicked(form_.PicturePreviewContext(), {size.width(), size.height()});
    });
  });
  ApplyLanguage();
}

// The full-screen view is owned by this window and deleted with it.
PicturePreviewWindow::~PicturePreviewWindow() { delete fullScreenView_; }

void PicturePreviewWindow::ApplyLanguage() {
  ApplyTexts(*this, "PicturePreview", form_.texts);
  // The Text dialog is a child of the same parent, put there by CreateTextAndPreviewWindows, so it
  // is found rather than held.
  if (QWidget* owner = parentWidget()) {
    if (auto* text = owner->findChild<TextDialogWindow*>()) text->ApplyLanguage();
  }
}

void PicturePreviewWindow::Refresh() {
  const ShellState& shell = form_.shell;
  ApplyStayOnTop();
  stayOnTopCheck_->setChecked(form_.picturePreview.stayOnTopChecked);
  // Touched only on change, so a Refresh does not re-show or re-hide the window.
  if (shell.previewWindowVisible != isVisible()) setVisible(shell.previewWindowVisible);
  // picturePanel_ is always built as a PreviewPanel, so the cast holds.
  static_cast<PreviewPanel*>(picturePanel_)->Show();
  fullScreenView_->Refresh();
}

void PicturePreviewWindow::ApplyStayOnTop() {
  // onTop_ starts true, matching the WindowStaysOnTopHint given in the constructor, so nothing
  // happens until the core's StayOnTop differs.
  if (onTop_ == form_.picturePreview.StayOnTop) return;
  onTop_ = form_.picturePreview.StayOnTop;
  // Changing the flags hides the window; it comes back where it was.
  const bool shown = isVisible();
  const QPoint at = pos();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop_);
  if (shown) {
    move(at);
    show();
  }
}

void PicturePreviewWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Reports only the panel's area, which is the window height less the bottom bar.
  form_.picturePreview.OnResize({width(), height() - PicturePreview::kBottomBarHeight});
}

void PicturePreviewWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only gaining activation is reported; losing it is ignored.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    run_([this] { form_.picturePreview.OnActivate(form_.PicturePreviewContext()); });
  }
}

void PicturePreviewWindow::closeEvent(QCloseEvent* event) {
  run_([this] { form_.picturePreview.OnClose(form_.PicturePreviewContext()); });
  // The close always goes ahead, whatever the handler did.
  event->accept();
}

PicturePreviewWindow* CreateTextAndPreviewWindows(MainForm& form, QtUi& ui, HandlerRunner run,
                                                  QWidget* mainWindow) {
  // Parented to the main window and not kept; ApplyLanguage finds it with findChild.
  new TextDialogWindow(form, ui, mainWindow);
  auto* preview = new PicturePreviewWindow(form, std::move(run), mainWindow);
  // Put at (10, 10) of the screen each time the editor is entered.
  FloatingWindows::Of(*mainWindow, form).Add(*preview, FloatingWindows::Corner::TopLeft);
  return preview;
}

}  // namespace glintex::gui
