/*
 * Implements BitmapView: it keeps a QImage copy of the core picture, repaints only what changed,
 * and turns each Qt mouse event into the core's CanvasMouse. Show copies the rows that differ into
 * shown_ and queues a repaint of their bounding rectangle, paintEvent draws the requested area
 * from shown_, and the three mouse overrides go through Forward to the handler given at
 * construction.
 */
#include "gui/editor/BitmapView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

#include "gui/port/ImageConversion.h"

namespace glintex::gui {

namespace {

CanvasMouse ToCanvasMouse(const QMouseEvent& event) {
  CanvasMouse mouse;
  // Any button other than right or middle, including no button on a plain move, is reported as
  // Left; the buttons held during the event go into shift.
  switch (event.button()) {
    case Qt::RightButton:
      mouse.button = MouseButton::Right;
      break;
    case Qt::MiddleButton:
      mouse.button = MouseButton::Middle;
      break;
    default:
      mouse.button = MouseButton::Left;
      break;
  }
  const Qt::KeyboardModifiers keys = event.modifiers();
  const Qt::MouseButtons held = event.buttons();
  if (keys & Qt::ShiftModifier) mouse.shift |= kShiftKey;
  if (keys & Qt::AltModifier) mouse.shift |= kAltKey;
  if (keys & Qt::ControlModifier) mouse.shift |= kCtrlKey;
  if (held & Qt::LeftButton) mouse.shift |= kLeftHeld;
  if (held & Qt::RightButton) mouse.shift |= kRightHeld;
  if (held & Qt::MiddleButton) mouse.shift |= kMiddleHeld;
  const QPoint at = event.position().toPoint();
  mouse.x = at.x();
  mouse.y = at.y();
  return mouse;
}

}  // namespace

BitmapView::BitmapView(const char* name, MouseHandler onMouse, QWidget* parent)
    : QWidget(parent), onMouse_(std::move(onMouse)) {
  setObjectName(QString::fromLatin1(name));
  // Mouse tracking makes Qt deliver moves with no button held.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BitmapView::Show(const Bitmap& display) {
  const QSize size(display.Width(), display.Height());
  // A new size means a new image: it is converted whole, the widget takes the picture's size, and
  // all of it is repainted.
  if (shown_.size() != size) {
    shown_ = display.Empty() ? QImage() : ToQImage(display);
    setFixedSize(size);
    update();
    return;
  }
  // The rows that changed, and the columns they changed in.
  const std::size_t stride = display.Stride();
  int top = -1;
  int bottom = -1;
  std::size_t first = stride;
  std::size_t last = 0;
  for (int y = 0; y < display.Height(); ++y) {
    const std::uint8_t* from = display.Row(y);
    std::uint8_t* to = shown_.scanLine(y);
    if (std::memcmp(from, to, stride) == 0) continue;
    std::size_t begin = 0;
    while (from[begin] == to[begin]) ++begin;
    std::size_t end = stride;
    while (from[end - 1] == to[end - 1]) --end;
    first = std::min(first, begin);
    last = std::max(last, end);
    std::memcpy(to, from, stride);
    if (top < 0) top = y;
    bottom = y;
  }
  if (top < 0) return;
  // Byte offsets become pixel columns at three bytes a pixel: begin 7 and end 14 give left 2 and
  // right (14 + 2) / 3 = 5, so pixels 2 to 4 are repainted.
  const int left = static_cast<int>(first / 3);
  const int right = static_cast<int>((last + 2) / 3);
  update(QRect(left, top, right - left, bottom - top + 1));
}

void BitmapView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  if (shown_.isNull()) {
    painter.fillRect(area, palette().window());
    return;
  }
  // Only the damaged area is drawn, from the same spot of the image, so a small update stays
  // cheap.
  painter.drawImage(area.topLeft(), shown_, area);
}

void BitmapView::mousePressEvent(QMouseEvent* event) { Forward(Phase::Down, event); }
void BitmapView::mouseMoveEvent(QMouseEvent* event) { Forward(Phase::Move, event); }
void BitmapView::mouseReleaseEvent(QMouseEvent* event) { Forward(Phase::Up, event); }

void BitmapView::Forward(Phase phase, QMouseEvent* event) {
  event->accept();
  onMouse_(phase, ToCanvasMouse(*event));
}

}  // namespace glintex::gui
