#pragma once
// A core picture shown at its own size that hands every mouse press, move
// and release on as a CanvasMouse in the picture's pixels: the canvas image
// `canvas` (DisplayBitmap) and the palette's wheel `colorWheel`. Moves are handed
// on whether or not a button is held (the spray follows a held button, the
// status bar a free mouse).
#include <QImage>
#include <QWidget>
#include <functional>

#include "editor/CanvasMouse.h"
#include "picture/Bitmap.h"

namespace glintex::gui {

class BitmapView : public QWidget {
  Q_OBJECT

 public:
  enum class Phase { Down, Move, Up };
  using MouseHandler = std::function<void(Phase, const CanvasMouse&)>;

  BitmapView(const char* name, MouseHandler onMouse, QWidget* parent = nullptr);

  // Takes the picture to show: only rows that differ from what is shown are
  // copied, and only the rectangle they span is repainted.
  void Show(const Bitmap& display);
  const QImage& shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Forward(Phase phase, QMouseEvent* event);

  MouseHandler onMouse_;
  QImage shown_;
};

}  // namespace glintex::gui
