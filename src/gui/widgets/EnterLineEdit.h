#pragma once
// A line edit that reports receiving the keyboard focus after Qt's own focus
// handling, so a handler can place the caret where it wants it (Qt selects
// the whole text on a Tab into the box).
#include <QLineEdit>

namespace glintex::gui {

class EnterLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

 signals:
  void entered();

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace glintex::gui
