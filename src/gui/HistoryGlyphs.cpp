/*
 * Draws the undo and redo arrows in code: one routine paints a curved shaft and a filled head on a
 * 16 by 16 grid, and redo is that same drawing flipped left to right.
 */
#include "gui/HistoryGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace glintex::gui {

namespace {

constexpr int kSide = 16;
const QColor kArrowColor(0x20, 0x50, 0x90);

// The arrow drawn on a 16 x 16 grid, turning left; `mirrored` turns it right.
QIcon Arrow(bool mirrored) {
  QIcon icon;
  // Each icon holds a 16 and a 32 pixel copy of one drawing, so Qt can pick the sharper copy on
  // high-density screens.
  for (int scale : {1, 2}) {
    QPixmap pixmap(kSide * scale, kSide * scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    if (mirrored) {
      // Flipping about the grid's right edge keeps the mirrored arrow inside the 0 to 16 grid.
      p.translate(kSide, 0);
      p.scale(-1, 1);
    }
    QPainterPath bend;
    bend.moveTo(12.5, 13.5);
    bend.cubicTo(15.0, 7.0, 10.5, 3.5, 5.5, 5.5);
    p.setPen(QPen(kArrowColor, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    const QPointF head[] = {{1.5, 6.5}, {6.5, 2.0}, {7.5, 9.5}};
    p.setPen(Qt::NoPen);
    p.setBrush(kArrowColor);
    p.drawPolygon(head, 3);
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

QIcon UndoGlyph() { return Arrow(false); }
QIcon RedoGlyph() { return Arrow(true); }

}  // namespace glintex::gui
