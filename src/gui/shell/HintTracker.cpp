#include "gui/shell/HintTracker.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

namespace glintex::gui {

HintTracker::HintTracker(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

HintTracker::~HintTracker() { qApp->removeEventFilter(this); }

void HintTracker::SetHint(QWidget& widget, const char* code) {
  widget.setProperty(kProperty, QString::fromLatin1(code));
}

QString HintTracker::HintOf(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QString hint = widget->property(kProperty).toString();
    if (!hint.isEmpty()) return hint;
    if (widget->isWindow()) break;
  }
  return {};
}

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
  // Qt sends enter and leave also when the widget under a resting mouse
  // hides, so these two events follow the pointer everywhere.
  if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) Update();
  return QObject::eventFilter(watched, event);
}

void HintTracker::Update() {
  const QString hint = HintOf(QApplication::widgetAt(QCursor::pos()));
  if (hint == current_) return;
  current_ = hint;
  emit hintChanged(hint);
}

}  // namespace glintex::gui
