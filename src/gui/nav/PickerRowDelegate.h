#pragma once
// Paints the rows of a picture list (`normalPicker`, `mouseOverPicker`) by the
// core's draw handler: each row is a Bitmap of the row's size, filled and
// painted by the core with the selection or window colour, then blitted.
// Every row is the list's fixed row height.
#include <QAbstractItemDelegate>
#include <functional>

#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "picture/Color.h"

namespace glintex::gui {

class PickerRowDelegate : public QAbstractItemDelegate {
  Q_OBJECT

 public:
  // The core's OnNormalPickerDrawItem / OnMouseOverPickerDrawItem.
  using DrawRow = std::function<void(int row, Bitmap& target, const Rect& rect, Color background)>;

  PickerRowDelegate(DrawRow draw, QObject* parent = nullptr);

  void SetRowHeight(int height) { rowHeight_ = height; }
  int RowHeight() const { return rowHeight_; }

  // Row `row` as the core paints it into a picture of `size`.
  QImage PaintRow(int row, QSize size, const QColor& background) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  DrawRow draw_;
  int rowHeight_ = 14;
};

}  // namespace glintex::gui
