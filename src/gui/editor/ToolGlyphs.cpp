/*
 * Paints the pictures on the editor's tool buttons as vector drawings in a 24-unit square. PaintOf
 * maps each ToolPicture to a small painting function built from shared helpers: Ink for the
 * outlined style, plus Arrowhead, CurvedArrow, AxisPair, Rotated and Sparkle. Draw hands that
 * function to PaintedIcon, which turns it into an icon. ToolGlyph takes either a picture directly
 * or a tool-table name, which a short name table turns into a picture first. Ink, AxisPair and
 * Rotated leave the pen, brush or transform changed, so each painting step sets what it needs
 * before drawing.
 */
#include "gui/editor/ToolGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "gui/widgets/Glyphs.h"

namespace glintex::gui {

namespace {

// All drawing coordinates below assume this side; Redo's mirror and Rotated also use it to keep
// the turned picture inside the square.
constexpr int kSide = 24;

const QColor kInk(0x30, 0x30, 0x38);
const QColor kBlue(0x2F, 0x6F, 0xD0);
const QColor kPaleBlue(0xB8, 0xD8, 0xFF);
const QColor kRed(0xD8, 0x38, 0x30);
const QColor kYellow(0xF2, 0xC0, 0x28);
const QColor kWood(0xE8, 0xB8, 0x78);
const QColor kPink(0xF0, 0x90, 0xA8);

using Paint = std::function<void(QPainter&)>;

// Every picture goes to PaintedIcon at side kSide.
QIcon Draw(const Paint& paint) { return PaintedIcon(kSide, paint); }

// Round caps and joins give the outlines their soft style; without a fill argument, shapes stay
// hollow.
void Ink(QPainter& p, double width = 1.4, const QBrush& fill = Qt::NoBrush) {
  p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
}

// The triangle's tip sits on `tip` and its 6-unit body trails behind along the angle: 0 points
// right, 90 down and 180 left. save and restore leave the caller's transform and pen as they were.
void Arrowhead(QPainter& p, QPointF tip, double angleDegrees, const QColor& color) {
  p.save();
  p.translate(tip);
  p.rotate(angleDegrees);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF({{0, 0}, {-6, -4}, {-6, 4}}));
  p.restore();
}

// A curved arrow to the left (undo); redo draws it mirrored.
void CurvedArrow(QPainter& p) {
  // The stroke ends at (8, 9); the head at 160 degrees has its tip at (3, 11) and its base near
  // (8.6, 8.9), so the two meet.
  QPainterPath path(QPointF(19, 19));
  path.cubicTo(21, 10, 15, 6, 8, 9);
  p.setPen(QPen(kBlue, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  Arrowhead(p, QPointF(3, 11), 160, kBlue);
}

// Two shapes either side of a dashed axis, with arrows: the flips point
// both ways, the mirrors one way. Drawn across; the vertical ones rotate it.
void AxisPair(QPainter& p, bool mirror) {
  // The axis x = 12 splits the square in half, and the two triangles mirror each other across it.
  p.setPen(QPen(kInk, 1, Qt::DashLine));
  p.drawLine(QPointF(12, 2), QPointF(12, 22));
  Ink(p, 1.2, kBlue);
  p.drawPolygon(QPolygonF({{10, 9}, {10, 20}, {3, 20}}));
  // A mirror repeats the filled left shape; a flip leaves the right one white, so the two sides
  // differ.
  Ink(p, 1.2, mirror ? QBrush(kBlue) : QBrush(Qt::white));
  p.drawPolygon(QPolygonF({{14, 9}, {14, 20}, {21, 20}}));
  p.setPen(QPen(kRed, 1.6, Qt::SolidLine, Qt::RoundCap));
  // The line starts at 6 for a mirror, and at 7 for a flip, where the left head covering x 3 to 9
  // hides it.
  p.drawLine(QPointF(mirror ? 6 : 7, 4.5), QPointF(17, 4.5));
  Arrowhead(p, QPointF(21, 4.5), 0, kRed);
  if (!mirror) Arrowhead(p, QPointF(3, 4.5), 180, kRed);
}

void Rotated(QPainter& p, const std::function<void(QPainter&)>& paint) {
  // Turns the picture a quarter clockwise inside the square: (x, y) maps to (24 - y, x), so
  // AxisPair's vertical axis at x = 12 becomes a horizontal one at y = 12. The transform is not
  // restored.
  p.translate(kSide, 0);
  p.rotate(90);
  paint(p);
}

void Sparkle(QPainter& p, QPointF c, double r, const QColor& color) {
  // Inner corners at a quarter of the radius make thin points; for r = 8 they sit at (±2, ±2) from
  // the centre.
  const double w = r / 4;
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(
      QPolygonF({c + QPointF(0, -r), c + QPointF(w, -w), c + QPointF(r, 0), c + QPointF(w, w),
                 c + QPointF(0, r), c + QPointF(-w, w), c + QPointF(-r, 0), c + QPointF(-w, -w)}));
}

Paint PaintOf(ToolPicture picture) {
  switch (picture) {
    case ToolPicture::Pointer:
      return [](QPainter& p) {
        Ink(p, 1.3, Qt::white);
        p.drawPolygon(QPolygonF(
            {{6, 2}, {6, 19}, {10, 15.5}, {13, 21.5}, {15.5, 20.5}, {12.5, 14.5}, {18, 14.5}}));
      };
    case ToolPicture::Pencil:
      return [](QPainter& p) {
        // Rotating about the tip at (3, 21) points the pencil down and to the left, with its body
        // running up and to the right through the yellow shaft to the pink end.
        p.translate(3, 21);
        p.rotate(-45);
        Ink(p, 1.2, kWood);
        p.drawPolygon(QPolygonF({{0, 0}, {6, -3.5}, {6, 3.5}}));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({{0, 0}, {2, -1.2}, {2, 1.2}}));
        p.setBrush(kYellow);
        p.drawRect(QRectF(6, -3.5, 13, 7));
        p.setBrush(kPink);
        p.drawRect(QRectF(19, -3.5, 4, 7));
      };
    case ToolPicture::Undo:
      return [](QPainter& p) { CurvedArrow(p); };
    case ToolPicture::Redo:
      return [](QPainter& p) {
        // Mirrors the undo arrow: x becomes 24 - x, so the arrow curves and points to the right.
        p.translate(kSide, 0);
        p.scale(-1, 1);
        CurvedArrow(p);
      };
    case ToolPicture::Preview:
      return [](QPainter& p) {
        // The handle is drawn first so that the filled lens laid over it hides its inner end.
        p.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
        Ink(p, 2, kPaleBlue);
        p.drawEllipse(QRectF(3, 3, 13, 13));
      };
    case ToolPicture::Picker:
      return [](QPainter& p) {
        p.translate(3, 21);
        p.rotate(-45);
        Ink(p, 1.2, kPaleBlue);
        p.drawRect(QRectF(0, -1.5, 12, 3));
        p.setBrush(kInk);
        p.drawRect(QRectF(12, -3.5, 4, 7));
        p.setBrush(kRed);
        p.drawEllipse(QRectF(15, -4.5, 9, 9));
      };
    case ToolPicture::Eraser:
      return [](QPainter& p) {
        p.translate(4, 17);
        p.rotate(-40);
        Ink(p, 1.2, kPink);
        p.drawRect(QRectF(0, -5, 7, 10));
        p.setBrush(kBlue);
        p.drawRect(QRectF(7, -5, 12, 10));
      };
    case ToolPicture::Line:
      return [](QPainter& p) {
        p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
      };
    case ToolPicture::Bucket:
      return [](QPainter& p) {
        // The drip is drawn in plain coordinates before the bucket turns -30 degrees about (11,
        // 13).
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(17, 15, 5, 6));
        p.drawRect(QRectF(18.5, 9, 2, 8));
        p.translate(11, 13);
        p.rotate(-30);
        Ink(p, 1.3, Qt::white);
        p.drawPolygon(QPolygonF({{-7, -5}, {7, -5}, {5, 8}, {-5, 8}}));
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(-7, -7, 14, 4));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-5, -13, 10, 14), 0, 180 * 16);
      };
    case ToolPicture::Rectangle:
      return [](QPainter& p) {
        Ink(p, 2);
        p.drawRect(QRectF(3, 6, 18, 12));
      };
    case ToolPicture::Ellipse:
      return [](QPainter& p) {
        Ink(p, 2);
        p.drawEllipse(QRectF(3, 5, 18, 14));
      };
    case ToolPicture::RoundRect:
      return [](QPainter& p) {
        Ink(p, 2);
        p.drawRoundedRect(QRectF(3, 6, 18, 12), 4.5, 4.5);
      };
    case ToolPicture::FlipHorizontal:
      return [](QPainter& p) { AxisPair(p, false); };
    case ToolPicture::FlipVertical:
      return [](QPainter& p) { Rotated(p, [](QPainter& q) { AxisPair(q, false); }); };
    case ToolPicture::MirrorRight:
      return [](QPainter& p) { AxisPair(p, true); };
    case ToolPicture::MirrorDown:
      return [](QPainter& p) { Rotated(p, [](QPainter& q) { AxisPair(q, true); }); };
    case ToolPicture::Brightness:
      return [](QPainter& p) {
        p.setPen(QPen(QColor(0xD0, 0x90, 0x10), 2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
          // Eight rays at 45-degree steps, each running from radius 7 to 10 around (12, 12),
          // outside the disc of radius 5 drawn after.
          const double a = i * M_PI / 4;
          p.drawLine(QPointF(12 + 7 * std::cos(a), 12 + 7 * std::sin(a)),
                     QPointF(12 + 10 * std::cos(a), 12 + 10 * std::sin(a)));
        }
        Ink(p, 1.2, kYellow);
        p.drawEllipse(QPointF(12, 12), 5, 5);
      };
    case ToolPicture::Contrast:
      return [](QPainter& p) {
        Ink(p, 1.6, Qt::white);
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.setBrush(kInk);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // starting at 90 and sweeping 180 fills the left half.
        p.drawPie(QRectF(3, 3, 18, 18), 90 * 16, 180 * 16);
      };
    case ToolPicture::Text:
      return [](QPainter& p) {
        Ink(p, 1, kInk);
        p.drawPolygon(QPolygonF({{4, 3},
                                 {20, 3},
                                 {20, 8},
                                 {18.5, 8},
                                 {17.5, 5.5},
                                 {13.5, 5.5},
                                 {13.5, 18.5},
                                 {16, 19.5},
                                 {16, 21},
                                 {8, 21},
                                 {8, 19.5},
                                 {10.5, 18.5},
                                 {10.5, 5.5},
                                 {6.5, 5.5},
                                 {5.5, 8},
                                 {4, 8}}));
      };
    case ToolPicture::Spray:
      return [](QPainter& p) {
        Ink(p, 1.3, kRed);
        p.drawRoundedRect(QRectF(11.5, 9.5, 9, 12.5), 2, 2);
        p.setBrush(kInk);
        p.drawRect(QRectF(13, 5.5, 6, 4));
        p.drawRect(QRectF(9.5, 6.5, 3.5, 2));
        p.setPen(Qt::NoPen);
        for (QPointF dot : {QPointF(6.5, 7.5), QPointF(3.5, 4.5), QPointF(4, 9.5), QPointF(1.8, 7),
                            QPointF(6.5, 3), QPointF(6, 12), QPointF(2, 12)}) {
          p.drawEllipse(dot, 1.1, 1.1);
        }
      };
    case ToolPicture::Rgb:
      return [](QPainter& p) {
        // Multiply makes the overlaps of the three discs darker mixes of their colours.
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0x50, 0x50));
        p.drawEllipse(QRectF(2, 2, 13, 13));
        p.setBrush(QColor(0x50, 0xD0, 0x50));
        p.drawEllipse(QRectF(9, 2, 13, 13));
        p.setBrush(QColor(0x50, 0x80, 0xFF));
        p.drawEllipse(QRectF(5.5, 9, 13, 13));
      };
    case ToolPicture::SwapColors:
      return [](QPainter& p) {
        Ink(p, 1.2, Qt::white);
        p.drawRect(QRectF(9, 9, 12, 12));
        p.setBrush(kInk);
        p.drawRect(QRectF(3, 3, 12, 12));
        QPainterPath bow(QPointF(17, 3.5));
        bow.quadTo(20.5, 3.5, 20.5, 7);
        p.setPen(QPen(kRed, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bow);
        // Heads sit at both ends of the bow: pointing down at (20.5, 9.5) and pointing left at
        // (16, 3.5).
        Arrowhead(p, QPointF(20.5, 9.5), 90, kRed);
        Arrowhead(p, QPointF(16, 3.5), 180, kRed);
      };
    case ToolPicture::PlacePicture:
      return [](QPainter& p) {
        Ink(p, 1.4, kPaleBlue);
        p.drawRect(QRectF(2.5, 4.5, 19, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(16.5, 9), 2.2, 2.2);
        p.setBrush(QColor(0x40, 0x98, 0x50));
        p.drawPolygon(QPolygonF({{3.2, 18.8}, {9, 10}, {13, 15}, {15.5, 13}, {20.8, 18.8}}));
      };
    case ToolPicture::Effects:
      return [](QPainter& p) {
        Sparkle(p, QPointF(10, 13), 8, QColor(0x90, 0x40, 0xD0));
        Sparkle(p, QPointF(18.5, 5.5), 4.5, kYellow);
        Sparkle(p, QPointF(19, 18.5), 3.5, kBlue);
      };
    case ToolPicture::ClearBrush:
      return [](QPainter& p) {
        Ink(p, 1.6);
        p.drawRect(QRectF(4, 5, 16, 14));
      };
    case ToolPicture::SolidBrush:
      return [](QPainter& p) {
        Ink(p, 1.6, kBlue);
        p.drawRect(QRectF(4, 5, 16, 14));
      };
    case ToolPicture::ThinOutline:
      return [](QPainter& p) {
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawRect(QRectF(4.5, 5.5, 15, 13));
      };
    case ToolPicture::PenOutline:
      return [](QPainter& p) {
        QPen thick(kInk, 3, Qt::CustomDashLine, Qt::FlatCap);
        // Dash lengths count in pen widths: at width 3 this gives 4.5-unit dashes and 3-unit gaps,
        // cut square by the flat cap.
        thick.setDashPattern({1.5, 1});
        p.setPen(thick);
        p.drawRect(QRectF(5.5, 6.5, 13, 11));
      };
  }
  // Reached only for a value that no case names; it draws nothing.
  return [](QPainter&) {};
}

}  // namespace

QIcon ToolGlyph(ToolPicture picture) { return Draw(PaintOf(picture)); }

QIcon ToolGlyph(std::string_view name) {
  struct Named {
    std::string_view name;
    ToolPicture picture;
  };
  // Only the canvas tools have names here. The lookup is an exact, case-sensitive match over this
  // short list.
  static constexpr Named kToolPictures[] = {
      {"arrow", ToolPicture::Pointer},         {"pencil", ToolPicture::Pencil},
      {"dropper", ToolPicture::Picker},        {"eraser", ToolPicture::Eraser},
      {"line", ToolPicture::Line},             {"bucket", ToolPicture::Bucket},
      {"rectangle", ToolPicture::Rectangle},   {"ellipse", ToolPicture::Ellipse},
      {"rounded-rectangle", ToolPicture::RoundRect}, {"spray-can", ToolPicture::Spray},
      {"framed-picture", ToolPicture::PlacePicture},
  };
  for (const Named& named : kToolPictures) {
    if (named.name == name) return ToolGlyph(named.picture);
  }
  // An unknown name gives a null icon, and so does one whose picture has no entry here, such as
  // Undo's.
  return QIcon();
}

}  // namespace glintex::gui
