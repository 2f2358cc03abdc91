/*
 * Implements the full-screen view as a frameless window with no parent. Refresh shows or hides it
 * from the model, and paintEvent draws the captured images. A click, the close button or Escape
 * each call the closed callback.
 */
#include "gui/editor/FullScreenView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>

#include "gui/port/ImageConversion.h"
#include "gui/widgets/Glyphs.h"

namespace glintex::gui {

FullScreenView::FullScreenView(const FullScreenPreview& model, std::function<void()> closed)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      model_(model),
      closed_(std::move(closed)),
      closeButton_(new QToolButton(this)) {
  setObjectName(QStringLiteral("FullScreenPreview"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  closeButton_->setObjectName(QStringLiteral("closeButton"));
  closeButton_->setIcon(CrossGlyph());
  closeButton_->setFixedSize(FullScreenPreview::kCloseSide, FullScreenPreview::kCloseSide);
  connect(closeButton_, &QToolButton::clicked, this, [this] { closed_(); });
}

void FullScreenView::Refresh() {
  if (!model_.visible) {
    // Hiding also releases both images.
    backdrop_ = QImage();
    buttonPicture_ = QImage();
    hide();
    return;
  }
  // The images and the close button's place are read only when the view first shows; while it
  // stays visible, later refreshes change nothing.
  if (isVisible()) return;
  backdrop_ = ToQImage(model_.backdrop);
  buttonPicture_ = ToQImage(model_.buttonPicture);
  closeButton_->move(model_.closeButtonLeft, FullScreenPreview::kCloseTop);
  // Cover the screen even where no window manager honours full-screen.
  if (QScreen* display = QGuiApplication::primaryScreen()) setGeometry(display->geometry());
  showFullScreen();
  raise();
  activateWindow();
}

void FullScreenView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Dark grey shows wherever the backdrop and button picture do not reach.
  p.fillRect(rect(), QColor(40, 40, 40));
  p.drawImage(0, 0, backdrop_);
  p.drawImage(model_.buttonPicturePos.x, model_.buttonPicturePos.y, buttonPicture_);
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
