#pragma once
// A spin edit like the program's own: its arrows stay within [minimum,
// maximum], but a number typed into it may go past the maximum, so that the
// handler behind it can refuse the value with its warning and set the limit.
// Typed digits reach the handler only when the value is settled (Return,
// leaving the box); the arrows pass each step at once.
#include <QSpinBox>

namespace glintex::gui {

class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  // The most digits a typed value may have.
  static constexpr int kTypedMaximum = 9999;

  SpinEdit(const char* name, int minimum, int maximum, QWidget* parent = nullptr);

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  int arrowMaximum_;
};

}  // namespace glintex::gui
