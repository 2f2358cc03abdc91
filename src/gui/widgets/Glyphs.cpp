/*
 * Builds the small button icons by painting into transparent pixmaps. PaintedIcon runs a painting
 * callback at scales 1 and 2, so one set of side-by-side coordinates gives a normal and a
 * double-density pixmap in the same QIcon. Most glyphs go through Draw at side 16. The close and
 * full-screen glyphs use side 17. BrowseGlyph takes the folder icon of the current style instead
 * of painting one.
 */
#include "gui/widgets/Glyphs.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <functional>

namespace glintex::gui {

namespace {

constexpr int kSide = 16;

QIcon Draw(const std::function<void(QPainter&)>& paint) { return PaintedIcon(kSide, paint); }

}  // namespace

QIcon PaintedIcon(int side, const std::function<void(QPainter&)>& paint) {
  QIcon icon;
  // At scale 2 a side of 16 gives a 32x32 pixmap. painter.scale keeps the callback's coordinates
  // within 0..16.
  for (int scale : {1, 2}) {
    QPixmap pixmap(side * scale, side * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paint(painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon TranslucencyGlyph() {
  return Draw([](QPainter& p) {
    p.setPen(QPen(QColor(0x20, 0x40, 0x80), 1));
    p.setBrush(QColor(0x40, 0x80, 0xE0));
    // The .5 offsets put one-pixel lines on pixel centres. The second pane covers 5.5..14.5 over
    // the first's 1.5..10.5, and its translucent white lets the blue show through where they
    // overlap.
    p.drawRect(QRectF(1.5, 1.5, 9, 9));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRect(QRectF(5.5, 5.5, 9, 9));
  });
}

QIcon DeleteGlyph() {
  return Draw([](QPainter& p) {
    p.setPen(QPen(QColor(0xC8, 0x1E, 0x1E), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
  });
}

QIcon ColorGlyph() {
  return Draw([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0x30, 0x30));
    p.drawRect(QRectF(2, 2, 6, 6));
    p.setBrush(QColor(0x30, 0xA0, 0x40));
    p.drawRect(QRectF(8, 2, 6, 6));
    p.setBrush(QColor(0x30, 0x60, 0xD0));
    p.drawRect(QRectF(2, 8, 6, 6));
    p.setBrush(QColor(0xF0, 0xC0, 0x20));
    p.drawRect(QRectF(8, 8, 6, 6));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::NoBrush);
    // The frame spans 1.5..14.5 around the four squares that fill 2..14. It is drawn last, so it
    // sits over their outer edges.
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
  });
}

QIcon PreviewGlyph() {
  return Draw([](QPainter& p) {
    const QRectF globe(1.5, 1.5, 13, 13);
    p.setPen(QPen(QColor(0x10, 0x50, 0xA0), 1.2));
    p.setBrush(QColor(0xB8, 0xDC, 0xFF));
    p.drawEllipse(globe);
    p.setBrush(Qt::NoBrush);
    // A narrower ellipse, 5..11 across, draws the meridian inside the globe.
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
  });
}

QIcon BrowseGlyph() { return QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon); }

QIcon CrossGlyph() {
  return PaintedIcon(17, [](QPainter& p) {
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(3, 3, 14, 14);
    p.drawLine(14, 3, 3, 14);
  });
}

QIcon FullScreenGlyph() {
  return PaintedIcon(17, [](QPainter& p) {
    // Turns off the antialiasing that PaintedIcon switched on.
    p.setRenderHint(QPainter::Antialiasing, false);  // crisp one-pixel lines
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(5, 5, 6, 6);
    const QPoint corners[4][2] = {{{4, 4}, {0, 0}},
                                  {{12, 4}, {16, 0}},
                                  {{4, 12}, {0, 16}},
                                  {{12, 12}, {16, 16}}};
    for (const auto& c : corners) {
      p.drawLine(c[0], c[1]);
      // dx and dy point back into the icon. The corner at (0,0) gets arms to (4,0) and (0,4), the
      // corner at (16,0) gets arms to (12,0) and (16,4), and together the arms form an arrowhead
      // at each outer corner.
      const int dx = c[1].x() == 0 ? 1 : -1;
      const int dy = c[1].y() == 0 ? 1 : -1;
      p.drawLine(c[1], c[1] + QPoint(dx * 4, 0));
      p.drawLine(c[1], c[1] + QPoint(0, dy * 4));
    }
  });
}

}  // namespace glintex::gui
