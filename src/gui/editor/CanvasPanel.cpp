/*
 * Implements CanvasPanel: a widget filled with its palette colour that emits pressed on mouse
 * presses and resized after each resize.
 */
#include "gui/editor/CanvasPanel.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include "gui/port/ImageConversion.h"

namespace glintex::gui {

CanvasPanel::CanvasPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("canvasPanel"));
  setAutoFillBackground(true);
  SetColor(0x808080);
}

void CanvasPanel::SetColor(Color color) {
  // Skipped when unchanged, so setting the same colour on every refresh does not reset the
  // palette.
  if (color == color_) return;
  color_ = color;
  QPalette colors = palette();
  colors.setColor(QPalette::Window, ToQColor(color));
  setPalette(colors);
}

void CanvasPanel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit pressed();
}

void CanvasPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit resized(event->size());
}

}  // namespace glintex::gui
