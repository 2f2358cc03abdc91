#pragma once
// Gives a new widget the object name the language table and the tests find
// it by, and returns it, so a control is made and named in one expression;
// and finds a named child again, failing loudly when none has that name, so
// a misspelt name breaks at once instead of leaving a control unwired.
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace glintex::gui {

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Reports a name that no control of `owner` has.
[[noreturn]] inline void ThrowNoControlNamed(const QString& name, const QObject& owner) {
  throw std::logic_error("no control named \"" + name.toStdString() + "\" in \"" +
                         owner.objectName().toStdString() + "\"");
}

// The child of `parent` named `name` with type T; throws std::logic_error
// when there is none.
template <typename T>
T* NamedChild(const QObject& parent, const QString& name) {
  T* child = parent.findChild<T*>(name);
  if (child == nullptr) ThrowNoControlNamed(name, parent);
  return child;
}

}  // namespace glintex::gui
