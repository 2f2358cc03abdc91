#pragma once
// The canvas panel `canvasPanel`: the backdrop in the canvas colour that holds
// the canvas image, the place-picture frame and the small colour button. A
// press on the panel itself (outside the picture) and every change of its
// size are reported.
#include <QWidget>
#include <functional>

#include "picture/Color.h"

namespace glintex::gui {

class CanvasPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CanvasPanel(QWidget* parent = nullptr);

  void SetColor(Color color);

 signals:
  void pressed();
  void resized(QSize size);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Color color_ = 0;
};

}  // namespace glintex::gui
