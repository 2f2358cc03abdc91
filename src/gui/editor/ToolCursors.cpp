/*
 * Builds the editor's tool cursors from a table of drawing recipes. Each recipe names a cursor,
 * its hot spot, whether a small cross marks that spot, and a function that draws the tool's
 * picture. Paint renders one recipe into a 32 x 32 transparent image with antialiasing off, and
 * AddWhiteRim then rings the black strokes with white. On its first call ToolCursor paints all
 * eleven recipes and keeps them. Later calls, and ToolCursorHotSpot, find a cursor's slot by a
 * linear search of the table, and a cursor without a recipe falls back to the arrow.
 */
#include "gui/editor/ToolCursors.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <functional>


namespace glintex::gui {

namespace {

constexpr int kSide = 32;
// Height kept clear above the hot spot: Paint puts the box's top at hot.y - 5 - kBox, so the box's
// bottom ends 5 pixels above the cross's centre.
constexpr int kBox = 18;  // the tool picture's square

struct CursorArt {
  EditorCursor cursor;
  QPoint hotSpot;
  bool cross;                                      // a small cross on the hot spot
  // Most recipes draw relative to the box; the dropper and the spray ignore it and draw at fixed
  // image coordinates.
  std::function<void(QPainter&, QPoint)> picture;  // drawn from the box's top-left
};

// Black outline, white inside.
void Outlined(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
}

// Every transparent pixel that touches a black one turns white, so the
// cursor stays visible on dark and light pictures alike.
void AddWhiteRim(QImage& image) {
  // Neighbours are read from this untouched copy, so pixels whitened during the pass never count
  // as black and the rim stays one pixel wide.
  const QImage black = image.copy();
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Only fully transparent pixels can become rim; white fills and black strokes stay as drawn.
      if (qAlpha(black.pixel(x, y)) != 0) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy) {
        for (int dx = -1; dx <= 1 && !touches; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          // The bounds test drops neighbours past the image's edge, and only exact opaque black
          // counts as a match.
          touches = nx >= 0 && ny >= 0 && nx < kSide && ny < kSide &&
                    black.pixel(nx, ny) == qRgb(0, 0, 0);
        }
      }
      if (touches) image.setPixel(x, y, qRgb(255, 255, 255));
    }
  }
}

// Every cursor but the arrow.
constexpr std::size_t kPainted = 11;

const std::array<CursorArt, kPainted>& Arts() {
  // Built once, on the first call. The order here is the slot order that ToolCursor's cached array
  // and ArtIndex share, and the entries must number kPainted.
  static const std::array<CursorArt, kPainted> arts{{
      // fill: a bucket tipped to the left, paint running from its mouth.
      {EditorCursor::Fill, {4, 26}, true,
       [](QPainter& p, QPoint b) {
         p.setPen(QPen(Qt::black, 1));
         p.setBrush(Qt::black);
         p.drawRect(QRect(b + QPoint(1, 9), QSize(2, 7)));
         // With hot spot (4, 26) the box is at (9, 3), so the bucket turns about (19, 12) and the
         // paint stream drawn above sits at (10, 12). No restore is needed, since each recipe gets
         // a painter of its own.
         p.translate(b + QPoint(10, 9));
         p.rotate(-110);
         Outlined(p);
         p.drawPolygon(QPolygon({{-6, -6}, {6, -6}, {4, 7}, {-4, 7}}));
         p.setBrush(Qt::NoBrush);
         p.drawArc(QRect(-6, -3, 12, 12), 180 * 16, 180 * 16);
         p.setBrush(Qt::black);
         p.drawRect(QRect(-6, -7, 12, 2));
       }},
      // colour picker: a dropper, its tip on the hot spot.
      {EditorCursor::ColorPicker, {4, 26}, false,
       [](QPainter& p, QPoint) {
         // Fixed coordinates, ignoring the box, put the dropper's tip on the hot spot (4, 26),
         // which the point drawn last marks.
         p.setPen(QPen(Qt::black, 3));
         p.drawLine(5, 25, 15, 15);
         p.setPen(QPen(Qt::white, 1));
         p.drawLine(6, 24, 14, 16);
         p.setPen(QPen(Qt::black, 6));
         p.drawLine(16, 14, 20, 10);
         p.setPen(QPen(Qt::black, 1));
         p.setBrush(Qt::black);
         p.drawEllipse(QRect(20, 2, 8, 8));
         p.drawLine(13, 11, 19, 17);
         p.drawPoint(4, 26);
       }},
      // spray: a can lying towards the hot spot, its nozzle on it.
      {EditorCursor::Spray, {5, 25}, false,
       [](QPainter& p, QPoint) {
         p.setPen(QPen(Qt::black, 1));
         p.drawLine(5, 25, 8, 22);
         // save and restore confine the rotation to the can, so the spray dots below are placed in
         // plain image coordinates around the hot spot.
         p.save();
         p.translate(9, 21);
         p.rotate(-45);
         Outlined(p);
         p.drawRect(QRect(2, -5, 18, 10));
         p.setBrush(Qt::black);
         p.drawRect(QRect(0, -2, 2, 4));
         p.drawRect(QRect(6, -5, 2, 10));
         p.restore();
         for (QPoint dot : {QPoint(2, 23), QPoint(3, 28), QPoint(7, 28), QPoint(1, 26)}) {
           p.drawPoint(dot);
         }
       }},
      // rectangle.
      {EditorCursor::Rectangle, {7, 25}, true,
       [](QPainter& p, QPoint b) {
         p.setPen(QPen(Qt::black, 1));
         p.drawRect(QRect(b + QPoint(1, 4), QSize(15, 10)));
         p.drawRect(QRect(b + QPoint(2, 5), QSize(13, 8)));
       }},
      // pencil: its point towards the cross.
      {EditorCursor::Pencil, {5, 23}, true,
       [](QPainter& p, QPoint b) {
         // Hot spot (5, 23) puts the box at (10, 0); the pencil's point starts at (11, 17), and
         // the -45 degree turn runs its body up and to the right.
         p.translate(b + QPoint(1, 17));
         p.rotate(-45);
         Outlined(p);
         p.drawPolygon(QPolygon({{0, 0}, {5, -3}, {19, -3}, {19, 3}, {5, 3}}));
         p.setBrush(Qt::black);
         p.drawPolygon(QPolygon({{0, 0}, {2, -1}, {2, 1}}));
         p.drawRect(QRect(15, -3, 4, 6));
       }},
      // line.
      {EditorCursor::Line, {5, 23}, true,
       [](QPainter& p, QPoint b) {
         p.setPen(QPen(Qt::black, 2));
         p.drawLine(b + QPoint(2, 16), b + QPoint(16, 2));
       }},
      // ellipse.
      {EditorCursor::Ellipse, {5, 23}, true,
       [](QPainter& p, QPoint b) {
         p.setPen(QPen(Qt::black, 2));
         p.drawEllipse(QRect(b + QPoint(2, 3), QSize(14, 12)));
       }},
      // eraser: a block, its lower half dark.
      {EditorCursor::Eraser, {5, 23}, true,
       [](QPainter& p, QPoint b) {
         p.translate(b + QPoint(2, 14));
         p.rotate(-35);
         Outlined(p);
         p.drawRect(QRect(0, -5, 16, 9));
         p.setBrush(Qt::black);
         p.drawRect(QRect(0, -5, 6, 9));
       }},
      // grid.
      {EditorCursor::Grid, {5, 16}, true,
       [](QPainter& p, QPoint b) {
         p.setPen(QPen(Qt::black, 1));
         // Four lines each way, 4 pixels apart, make a 12 x 12 lattice; the box is clamped to y =
         // 0, since 16 - 5 - 18 would be -7.
         for (int i = 0; i <= 12; i += 4) {
           p.drawLine(b + QPoint(2 + i, 1), b + QPoint(2 + i, 13));
           p.drawLine(b + QPoint(2, 1 + i), b + QPoint(14, 1 + i));
         }
       }},
      // brush: a handle and a tuft of bristles.
      {EditorCursor::Brush, {5, 23}, true,
       [](QPainter& p, QPoint b) {
         p.translate(b + QPoint(2, 16));
         p.rotate(-45);
         Outlined(p);
         p.drawRect(QRect(8, -2, 12, 4));
         p.setBrush(Qt::black);
         p.drawPolygon(QPolygon({{0, 0}, {4, -4}, {8, -3}, {8, 3}, {4, 4}}));
       }},
      // rounded rectangle, dotted.
      {EditorCursor::RoundRect, {7, 25}, true,
       [](QPainter& p, QPoint b) {
         // The dash pattern counts in pen widths, so at width 1 the dashes and gaps are each 2
         // pixels.
         QPen dotted(Qt::black, 1, Qt::CustomDashLine);
         dotted.setDashPattern({2, 2});
         p.setPen(dotted);
         p.drawRoundedRect(QRect(b + QPoint(1, 3), QSize(16, 12)), 4, 4);
         p.drawRoundedRect(QRect(b + QPoint(2, 4), QSize(14, 10)), 3, 3);
       }},
  }};
  return arts;
}

QCursor Paint(const CursorArt& art) {
  QImage image(kSide, kSide, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    // Antialiasing stays off so strokes stay pure black, which AddWhiteRim tests for exactly;
    // blended edge pixels would get no rim.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPoint hot = art.hotSpot;
    if (art.cross) {
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(hot.x() - 4, hot.y(), hot.x() + 4, hot.y());
      // The cross spans 4 pixels either side of the hot spot.
      p.drawLine(hot.x(), hot.y() - 4, hot.x(), hot.y() + 4);
    }
    // The box starts 5 pixels right of the hot spot. std::max keeps its top inside the image when
    // the hot spot sits high, as with the grid.
    const QPoint box(hot.x() + 5, std::max(0, hot.y() - 5 - kBox));
    art.picture(p, box);
  }
  AddWhiteRim(image);
  // The same hot spot goes to QCursor, so the click point is the drawn cross or tip.
  return QCursor(QPixmap::fromImage(image), art.hotSpot.x(), art.hotSpot.y());
}

// The art of `cursor`'s place in Arts(); kPainted for the arrow.
std::size_t ArtIndex(EditorCursor cursor) {
  const auto& arts = Arts();
  const auto art = std::find_if(arts.begin(), arts.end(),
                                [cursor](const CursorArt& a) { return a.cursor == cursor; });
  // An unmatched cursor gives end(), which makes the distance kPainted; callers treat that index
  // as the arrow.
  return static_cast<std::size_t>(art - arts.begin());
}

}  // namespace

QCursor ToolCursor(EditorCursor cursor) {
  // The immediately invoked lambda paints every recipe on the first call only, and C++ initialises
  // this local static once. Painting makes pixmaps, so the Qt GUI application must already exist.
  static const std::array<QCursor, kPainted> cursors = [] {
    std::array<QCursor, kPainted> painted;
    for (std::size_t i = 0; i < kPainted; ++i) painted[i] = Paint(Arts()[i]);
    return painted;
  }();
  const std::size_t index = ArtIndex(cursor);
  // Each call returns a copy of the cached cursor.
  return index < kPainted ? cursors[index] : QCursor(Qt::ArrowCursor);
}

QPoint ToolCursorHotSpot(EditorCursor cursor) {
  const std::size_t index = ArtIndex(cursor);
  // Reads the recipe table directly, so it never triggers painting of the cursors.
  return index < kPainted ? Arts()[index].hotSpot : QPoint();
}

}  // namespace glintex::gui
