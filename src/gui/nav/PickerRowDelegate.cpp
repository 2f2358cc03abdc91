/*
 * Paints each row of a list view by having the DrawRow callback draw into a Bitmap of the row's
 * size. The Bitmap is converted to a QImage and drawn at the row's top-left. The background is the
 * palette's Highlight for selected rows and Base otherwise. sizeHint keeps the view's width and
 * the fixed rowHeight_.
 */
#include "gui/nav/PickerRowDelegate.h"

#include <QPainter>
#include <utility>

#include "gui/port/ImageConversion.h"

namespace glintex::gui {

PickerRowDelegate::PickerRowDelegate(DrawRow draw, QObject* parent)
    : QAbstractItemDelegate(parent), draw_(std::move(draw)) {}

QImage PickerRowDelegate::PaintRow(int row, QSize size, const QColor& background) const {
  // An empty size returns a null image, and the callback is not called.
  if (size.isEmpty()) return {};
  Bitmap target(size.width(), size.height());
  draw_(row, target, Rect{0, 0, size.width(), size.height()}, FromQColor(background));
  return ToQImage(target);
}

void PickerRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QColor background = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
  painter->drawImage(option.rect.topLeft(), PaintRow(index.row(), option.rect.size(), background));
}

QSize PickerRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return {option.rect.width(), rowHeight_};
}

}  // namespace glintex::gui
