#include "gui/shell/MouseAreaTracker.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace glintex::gui {

MouseAreaTracker::MouseAreaTracker(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
}

MouseAreaTracker::~MouseAreaTracker() { qApp->removeEventFilter(this); }

void MouseAreaTracker::Mark(QWidget& widget, MouseArea area) {
  widget.setProperty(kProperty, static_cast<int>(area));
}

MouseArea MouseAreaTracker::AreaOf(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant area = widget->property(kProperty);
    if (area.isValid()) return static_cast<MouseArea>(area.toInt());
    if (widget->isWindow()) break;
  }
  return MouseArea::Elsewhere;
}

bool MouseAreaTracker::eventFilter(QObject* watched, QEvent* event) {
  // Qt sends enter and leave also when the widget under a resting mouse
  // hides, so these two events follow the pointer everywhere.
  if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) Update();
  return QObject::eventFilter(watched, event);
}

void MouseAreaTracker::Update() {
  const MouseArea area = AreaOf(QApplication::widgetAt(QCursor::pos()));
  if (area == current_) return;
  current_ = area;
  emit areaChanged(area);
}

}  // namespace glintex::gui
