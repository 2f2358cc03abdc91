/*
 * Paints a picture stretched over the widget with a border, corner marks and a grip, and turns
 * left-button drags into new bounds. The view never sets its own geometry. A press records the
 * pointer and the current geometry, each move derives new bounds from those and passes them to
 * onBounds_, and a release ends the drag. Later moves compare against whatever geometry the widget
 * then has.
 */
#include "gui/editor/PictureFrameView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

#include "gui/port/ImageConversion.h"

namespace glintex::gui {

namespace {

// Size is checked first so rows are never read past a smaller image; a null image is 0 by 0, so a
// 0 by 0 bitmap counts as already shown.
bool SamePicture(const QImage& shown, const Bitmap& picture) {
  if (shown.width() != picture.Width() || shown.height() != picture.Height()) return false;
  for (int y = 0; y < picture.Height(); ++y) {
    if (std::memcmp(shown.constScanLine(y), picture.Row(y), picture.Stride()) != 0) return false;
  }
  return true;
}

}  // namespace

PictureFrameView::PictureFrameView(BoundsHandler onBounds, QWidget* parent)
    : QWidget(parent), onBounds_(std::move(onBounds)) {
  setObjectName(QStringLiteral("pictureFrame"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureFrameView::ShowPicture(const Bitmap& picture) {
  if (SamePicture(picture_, picture)) return;
  picture_ = picture.Empty() ? QImage() : ToQImage(picture);
  update();
}

// The kGrip square at the bottom right: for a 100 by 80 frame, x from 88 and y from 68.
bool PictureFrameView::OnGrip(QPoint at) const {
  return at.x() >= width() - kGrip && at.y() >= height() - kGrip;
}

void PictureFrameView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect all = rect();
  if (picture_.isNull()) {
    p.fillRect(all, Qt::white);
  } else {
    p.drawImage(all, picture_);
  }
  // The border, inside the bounds.
  const int w = width();
  const int h = height();
  p.fillRect(0, 0, w, kBorder, Qt::black);
  p.fillRect(0, h - kBorder, w, kBorder, Qt::black);
  p.fillRect(0, 0, kBorder, h, Qt::black);
  p.fillRect(w - kBorder, 0, kBorder, h, Qt::black);
  // Red marks along the border at each corner.
  const int mark = std::min({kCornerMark, w, h});
  const QColor red(0xE0, 0x10, 0x10);
  for (QPoint corner :
       {QPoint(0, 0), QPoint(w - mark, 0), QPoint(0, h - kBorder), QPoint(w - mark, h - kBorder)}) {
    p.fillRect(QRect(corner, QSize(mark, kBorder)), red);
  }
  for (QPoint corner :
       {QPoint(0, 0), QPoint(w - kBorder, 0), QPoint(0, h - mark), QPoint(w - kBorder, h - mark)}) {
    p.fillRect(QRect(corner, QSize(kBorder, mark)), red);
  }
  // The resize grip: three light ridges across the bottom-right corner.
  p.setPen(QPen(Qt::white, 1));
  // With kGrip 12, i takes 3, 7 and 11, giving three parallel diagonals.
  for (int i = 3; i <= kGrip; i += 4) p.drawLine(w - i, h - 1, w - 1, h - i);
}

void PictureFrameView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  drag_ = OnGrip(event->position().toPoint()) ? Drag::Resize : Drag::Move;
  // Kept in parent coordinates because the widget itself moves while dragging, which would shift
  // any local position.
  pressAt_ = mapToParent(event->position().toPoint());
  pressBounds_ = geometry();
  if (drag_ == Drag::Move) setCursor(Qt::SizeAllCursor);
}

void PictureFrameView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (drag_ == Drag::None) {
    setCursor(OnGrip(event->position().toPoint()) ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    return;
  }
  const QPoint delta = mapToParent(event->position().toPoint()) - pressAt_;
  QRect bounds = pressBounds_;
  if (drag_ == Drag::Move) {
    // The offset is taken from the press, not the last move: a press at (100, 50) and a pointer at
    // (110, 45) shift the press bounds by (10, -5).
    bounds.translate(delta);
  } else {
    // Only the bottom-right corner follows the pointer; a width of 40 dragged by -50 clamps to
    // kMinSide, 11.
    bounds.setSize(QSize(std::max(kMinSide, pressBounds_.width() + delta.x()),
                         std::max(kMinSide, pressBounds_.height() + delta.y())));
  }
  // Unchanged bounds are not reported, so pointer jitter causes no call.
  if (bounds != geometry()) onBounds_(bounds);
}

void PictureFrameView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  drag_ = Drag::None;
  setCursor(OnGrip(event->position().toPoint()) ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
}

}  // namespace glintex::gui
