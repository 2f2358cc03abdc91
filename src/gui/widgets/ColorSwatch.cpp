/*
 * A fixed-size framed box painted flat in its stored colour, which emits pressed on a left mouse
 * press. SetColor repaints only when the colour changes. paintEvent fills the contents and then
 * lets QFrame draw the frame over the fill.
 */
#include "gui/widgets/ColorSwatch.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/port/ImageConversion.h"

namespace glintex::gui {

namespace {
constexpr int kWidth = 40;
constexpr int kHeight = 20;
}  // namespace

ColorSwatch::ColorSwatch(const char* name, QWidget* parent) : QFrame(parent) {
  setObjectName(QString::fromLatin1(name));
  setFixedSize(kWidth, kHeight);
  setFrameShape(QFrame::Box);
  setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // A disabled swatch keeps its colour but shows it faded, as its label is.
  if (!isEnabled()) painter.setOpacity(0.4);
  painter.fillRect(contentsRect(), ToQColor(color_));
  // This painter is ended before QFrame::paintEvent opens its own painter on the same widget.
  painter.end();
  QFrame::paintEvent(event);
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The left press is accepted, so it does not travel on to the parent. Other buttons get
    // QFrame's default handling.
    event->accept();
    emit pressed();
    return;
  }
  QFrame::mousePressEvent(event);
}

}  // namespace glintex::gui
