#pragma once
// The place-picture tool's frame `pictureFrame` in the canvas panel: the loaded
// picture stretched over the whole frame, a 5-pixel black border, red
// corner marks and a resize grip at the bottom right. Dragging with the
// left button moves it (the four-way cursor shows from the press), dragging
// the grip resizes it; each step hands the new bounds, in canvas-panel
// coordinates, to `onBounds`.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

#include "picture/Bitmap.h"

namespace glintex::gui {

class PictureFrameView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBorder = 5;
  static constexpr int kCornerMark = 20;
  static constexpr int kGrip = 12;
  // Small enough to leave any size the user wants, large enough to keep a
  // pixel of picture inside the border and the frame within reach.
  static constexpr int kMinSide = 2 * kBorder + 1;

  using BoundsHandler = std::function<void(const QRect&)>;

  PictureFrameView(BoundsHandler onBounds, QWidget* parent = nullptr);

  // The picture shown; converted only when it is not the one shown already.
  void ShowPicture(const Bitmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Drag { None, Move, Resize };
  bool OnGrip(QPoint at) const;

  BoundsHandler onBounds_;
  QImage picture_;
  Drag drag_ = Drag::None;
  QPoint pressAt_;  // in the parent's coordinates
  QRect pressBounds_;
};

}  // namespace glintex::gui
