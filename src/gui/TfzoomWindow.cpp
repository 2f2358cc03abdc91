/*
 * Builds the floating Preview window (Tfzoom) and the full-screen view it owns. The panel p1
 * paints the core's preview picture over its window colour, and a bottom bar holds the check box
 * sto and the full-screen button SpeedButton2. Every user event goes through Run, which calls a
 * core fzoom handler via CallHandler and then redraws, either through refreshMain or by this
 * window's own Refresh. Refresh copies the core's state back: the stay-on-top flag, the check box,
 * visibility, the preview picture and the full-screen view.
 */
#include "gui/TfzoomWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "gui/FloatingWindows.h"
#include "gui/FullScreenView.h"
#include "gui/HandlerCall.h"
#include "gui/Glyphs.h"
#include "gui/ImageConversion.h"
#include "gui/QtUi.h"
#include "gui/TftextDialog.h"
#include "gui/WindowTexts.h"

namespace glintex::gui {

namespace {

// The panel p1: its colour, and the button centred by the core.
class PreviewPanel : public QWidget {
 public:
  // Opaque painting is declared because paintEvent fills the whole rect before drawing, so Qt need
  // not clear the panel first.
  PreviewPanel(const Tmainform& form, QWidget* parent) : QWidget(parent), form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void Show() {
    // The picture is converted once per Show and kept, so repaints from the window system reuse
    // image_ instead of converting again.
    image_ = ToQImage(form_.shell.previewPicture);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(form_.shell.previewWindowColor));
    const Point at = form_.fzoom.imagezoomPos(form_.shell.previewPicture);
    p.drawImage(at.x, at.y, image_);
  }

 private:
  const Tmainform& form_;
  QImage image_;
};

}  // namespace

// The full-screen view is made with no parent, so it is a top-level window of its own and is
// deleted in the destructor; its close callback goes through Run like every other event.
TfzoomWindow::TfzoomWindow(Tmainform& form, QtUi& ui, QWidget* parent,
                           std::function<void()> refreshMain)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      form_(form),
      ui_(ui),
      refreshMain_(std::move(refreshMain)),
      p1_(new PreviewPanel(form, this)),
      sto_(new QCheckBox(this)),
      SpeedButton2_(new QToolButton(this)),
      fzaslon_(new FullScreenView(form.fzoom.fzaslon, [this] {
        Run([this] { form_.fzoom.zaslonClick(); });
      })) {
  setObjectName(QStringLiteral("Tfzoom"));
  p1_->setObjectName(QStringLiteral("p1"));
  sto_->setObjectName(QStringLiteral("sto"));
  SpeedButton2_->setObjectName(QStringLiteral("SpeedButton2"));
  SpeedButton2_->setIcon(FullScreenGlyph());
  SpeedButton2_->setAutoRaise(true);
  SpeedButton2_->setFixedSize(25, 25);

  auto* p2 = new QWidget(this);
  p2->setObjectName(QStringLiteral("p2"));
  p2->setFixedHeight(Tfzoom::kBottomBarHeight);
  auto* bar = new QHBoxLayout(p2);
  bar->setContentsMargins(4, 0, 2, 0);
  bar->addWidget(sto_);
  bar->addStretch();
  bar->addWidget(SpeedButton2_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(p1_, 1);
  layout->addWidget(p2);
  resize(Tfzoom::kWindowSize.width, Tfzoom::kWindowSize.height);

  connect(sto_, &QCheckBox::clicked, this, [this] { Run([this] { form_.fzoom.stoClick(); }); });
  connect(SpeedButton2_, &QToolButton::clicked, this, [this] {
    QScreen* display = QGuiApplication::primaryScreen();
    // The screen size is read here, before the handler runs; with no primary screen the core gets
    // 640 by 480.
    const QSize size = display != nullptr ? display->geometry().size() : QSize(640, 480);
    Run([this, size] {
      form_.fzoom.SpeedButton2Click(form_.PreviewCtx(), {size.width(), size.height()});
    });
  });
  ApplyLanguage();
}

TfzoomWindow::~TfzoomWindow() { delete fzaslon_; }

void TfzoomWindow::ApplyLanguage() {
  ApplyTexts(*this, "Tfzoom", form_.texts);
  // No pointer to the Text dialog is kept; it was made as a child of the same parent in
  // CreateTextAndPreviewWindows, so it is found by type and retranslated with this window.
  if (QWidget* owner = parentWidget()) {
    if (auto* text = owner->findChild<TftextDialog*>()) text->ApplyLanguage();
  }
}

void TfzoomWindow::Run(const std::function<void()>& handler) {
  CallHandler(ui_, handler);
  // With refreshMain set, the main window's refresh runs instead of this window's own.
  if (refreshMain_) {
    refreshMain_();
  } else {
    Refresh();
  }
}

void TfzoomWindow::Refresh() {
  const ShellState& shell = form_.shell;
  // The stay-on-top flag goes first, since changing it can hide and reshow the window, and the
  // visibility check below then compares against the result.
  ApplyStayOnTop();
  sto_->setChecked(form_.fzoom.sto);
  // setVisible is called only when the core's state differs, so a shown window is not shown again
  // on every refresh.
  if (shell.previewWindowVisible != isVisible()) setVisible(shell.previewWindowVisible);
  static_cast<PreviewPanel*>(p1_)->Show();
  fzaslon_->Refresh();
}

void TfzoomWindow::ApplyStayOnTop() {
  // onTop_ holds the flag last applied, so the flag change runs only when the core's StayOnTop
  // changes.
  if (onTop_ == form_.fzoom.StayOnTop) return;
  onTop_ = form_.fzoom.StayOnTop;
  // Changing the flags hides the window; it comes back where it was.
  const bool shown = isVisible();
  const QPoint at = pos();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop_);
  if (shown) {
    move(at);
    show();
  }
}

void TfzoomWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The core gets the preview area, the window minus the bottom bar: a window of height h reports
  // h - kBottomBarHeight.
  form_.fzoom.FormResize({width(), height() - Tfzoom::kBottomBarHeight});
}

void TfzoomWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // ActivationChange arrives both on gaining and on losing focus; only gaining it runs
  // FormActivate.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    Run([this] { form_.fzoom.FormActivate(form_.PreviewCtx()); });
  }
}

void TfzoomWindow::closeEvent(QCloseEvent* event) {
  // The core's close handler runs first, then the close goes ahead; it is never refused here.
  Run([this] { form_.fzoom.FormClose(form_.PreviewCtx()); });
  event->accept();
}

TfzoomWindow* CreateTextAndPreviewWindows(Tmainform& form, QtUi& ui, QWidget* mainWindow,
                                          std::function<void()> refreshMain) {
  // The dialog is owned by mainWindow as its child and is not returned; ApplyLanguage finds it
  // again by type.
  new TftextDialog(form, ui, mainWindow);
  auto* preview = new TfzoomWindow(form, ui, mainWindow, std::move(refreshMain));
  // Put at (10, 10) of the screen each time the editor is entered.
  FloatingWindows::Of(*mainWindow, form).Add(*preview, FloatingWindows::Corner::TopLeft);
  return preview;
}

}  // namespace glintex::gui
