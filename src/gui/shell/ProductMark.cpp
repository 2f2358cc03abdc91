/*
 * Paints the product mark in coordinates given as fractions of the largest square centred in a
 * box, and builds a multi-size icon from it. PaintProductMark draws three layers in order: a
 * rounded body with a blue gradient and rim, a translucent white gloss, then a white arrow with a
 * dark outline. It saves and restores the painter state, so callers keep their own pen, brush and
 * hints. ProductIcon repaints the mark into transparent pixmaps of seven sizes and gathers them
 * into one QIcon.
 */
#include "gui/shell/ProductMark.h"

#include <QLinearGradient>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>

namespace glintex::gui {

void PaintProductMark(QPainter& painter, const QRectF& box) {
  const qreal s = std::min(box.width(), box.height());
  // Top-left corner of the centred square. For a 100x60 box at (0,0), s is 60, the centre is
  // (50,30) and the origin is (20,0).
  const QPointF origin(box.center().x() - s / 2, box.center().y() - s / 2);
  // Maps fractions of the square to device points, so at(0.5, 0.5) is the centre whatever the size
  // of the box.
  const auto at = [&](qreal x, qreal y) { return origin + QPointF(x * s, y * s); };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);

  // The button: a blue vertical gradient with a dark rim.
  const QRectF body(at(0.05, 0.14), at(0.95, 0.66));
  QLinearGradient face(body.topLeft(), body.bottomLeft());
  face.setColorAt(0, QColor(0x6F, 0xC0, 0xFF));
  face.setColorAt(1, QColor(0x12, 0x52, 0xC4));
  // The rim is s/40 wide but never under one pixel, so it still shows at 16 px, where s/40 is 0.4.
  painter.setPen(QPen(QColor(0x0B, 0x36, 0x86), std::max<qreal>(1, s / 40)));
  painter.setBrush(face);
  painter.drawRoundedRect(body, 0.16 * s, 0.16 * s);

  // The gloss over its upper half.
  const QRectF gloss(at(0.10, 0.17), at(0.90, 0.40));
  QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
  shine.setColorAt(0, QColor(255, 255, 255, 190));
  shine.setColorAt(1, QColor(255, 255, 255, 25));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shine);
  painter.drawRoundedRect(gloss, 0.11 * s, 0.11 * s);

  // The pointer, its tip resting on the button.
  const qreal k = 0.42;
  const QPointF tip = at(0.56, 0.42);
  const QPolygonF arrow(
      {tip, tip + QPointF(0, 1.0 * k * s), tip + QPointF(0.25 * k * s, 0.77 * k * s),
       tip + QPointF(0.42 * k * s, 1.12 * k * s), tip + QPointF(0.57 * k * s, 1.05 * k * s),
       tip + QPointF(0.40 * k * s, 0.71 * k * s), tip + QPointF(0.72 * k * s, 0.71 * k * s)});
  painter.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), std::max<qreal>(1, s / 36), Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::white);
  painter.drawPolygon(arrow);
  painter.restore();
}

QIcon ProductIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintProductMark(painter, QRectF(0, 0, side, side));
    // The painter is ended before the pixmap is added, so the icon receives the finished picture.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace glintex::gui
