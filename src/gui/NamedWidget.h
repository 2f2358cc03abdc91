#pragma once
// Gives a new widget the object name the language table and the tests find
// it by, and returns it, so a control is made and named in one expression.
#include <QString>

namespace glintex::gui {

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace glintex::gui
