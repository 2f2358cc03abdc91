/*
 * Shows the model's backdrop zap and picture prikazslike in a frameless full-screen window with
 * the close button sb1. The close button, any mouse press or Escape calls the closed callback.
 * Refresh converts the images only when the view goes from hidden to shown, and it hides the view
 * and drops them when the model is not visible.
 */
#include "gui/FullScreenView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>

#include "gui/Glyphs.h"
#include "gui/ImageConversion.h"

namespace glintex::gui {

FullScreenView::FullScreenView(const Tfzaslon& model, std::function<void()> closed)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      model_(model),
      closed_(std::move(closed)),
      sb1_(new QToolButton(this)) {
  setObjectName(QStringLiteral("Tfzaslon"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  sb1_->setObjectName(QStringLiteral("sb1"));
  sb1_->setIcon(CrossGlyph());
  sb1_->setFixedSize(Tfzaslon::kCloseSide, Tfzaslon::kCloseSide);
  connect(sb1_, &QToolButton::clicked, this, [this] { closed_(); });
}

void FullScreenView::Refresh() {
  if (!model_.visible) {
    // Dropping the images frees them while the view is hidden.
    zap_ = QImage();
    prikazslike_ = QImage();
    hide();
    return;
  }
  // While the view is shown, the cached images and the button's place stay as they are. They are
  // taken from the model again on the next showing.
  if (isVisible()) return;
  zap_ = ToQImage(model_.zap);
  prikazslike_ = ToQImage(model_.prikazslike);
  sb1_->move(model_.sb1Left, Tfzaslon::kCloseTop);
  // Cover the screen even where no window manager honours full-screen.
  if (QScreen* display = QGuiApplication::primaryScreen()) setGeometry(display->geometry());
  showFullScreen();
  raise();
  activateWindow();
}

void FullScreenView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Dark grey fills whatever the images leave uncovered. This is needed because
  // WA_OpaquePaintEvent leaves every pixel to this painter.
  p.fillRect(rect(), QColor(40, 40, 40));
  p.drawImage(0, 0, zap_);
  // The picture's position is read from the model at each paint, while the image itself stays
  // cached.
  p.drawImage(model_.prikazslikePos.x, model_.prikazslikePos.y, prikazslike_);
}

void FullScreenView::mousePressEvent(QMouseEvent*) { closed_(); }

void FullScreenView::keyPressEvent(QKeyEvent* event) {
  // Escape leaves the view as a click does.
  if (event->key() == Qt::Key_Escape) {
    closed_();
  } else {
    QWidget::keyPressEvent(event);
  }
}

}  // namespace glintex::gui
