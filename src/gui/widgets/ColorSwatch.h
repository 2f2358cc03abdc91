#pragma once
// A colour swatch of the new-button page (`beginColorSwatch`, `endColorSwatch`, ...):
// a framed rectangle filled flat with the core's colour. A mouse press on an
// enabled swatch is reported; the handler behind it opens the colour dialog.
#include <QFrame>

#include "picture/Color.h"

namespace glintex::gui {

class ColorSwatch : public QFrame {
  Q_OBJECT

 public:
  explicit ColorSwatch(const char* name, QWidget* parent = nullptr);

  void SetColor(Color color);
  Color color() const { return color_; }

 signals:
  void pressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Color color_ = 0xFFFFFF;
};

}  // namespace glintex::gui
