#pragma once
// The full-screen view (FullScreenPreview): a borderless window over the whole screen
// that paints the core's darkened desktop copy and the button in its middle,
// with the close button (closeButton) near the top right. A click anywhere closes it.
#include <QWidget>
#include <functional>

#include "editor/PicturePreview.h"

class QToolButton;

namespace glintex::gui {

class FullScreenView : public QWidget {
  Q_OBJECT

 public:
  // `closed` runs after a click closed the view (the core's handler).
  FullScreenView(const FullScreenPreview& model, std::function<void()> closed);

  // Shows the model's state: the view covers the screen while it is visible.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const FullScreenPreview& model_;
  std::function<void()> closed_;
  QToolButton* closeButton_;
  QImage backdrop_;
  QImage buttonPicture_;
};

}  // namespace glintex::gui
