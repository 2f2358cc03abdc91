#pragma once
// The product's mark: a glossy rounded button with a mouse pointer on it.
// Painted at any size, for the window icon and the about box.
#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace glintex::gui {

// Paints the mark into the largest square centred in `box`.
void PaintProductMark(QPainter& painter, const QRectF& box);
QIcon ProductIcon();

}  // namespace glintex::gui
