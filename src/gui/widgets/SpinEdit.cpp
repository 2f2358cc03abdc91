#include "gui/widgets/SpinEdit.h"

#include <algorithm>

namespace glintex::gui {

SpinEdit::SpinEdit(const char* name, int minimum, int maximum, QWidget* parent)
    : QSpinBox(parent), arrowMaximum_(maximum) {
  setObjectName(QString::fromLatin1(name));
  setRange(minimum, kTypedMaximum);
  // A typed number is passed on once it is settled (Return, leaving the
  // box), so the handler's range check judges the whole number, not each digit.
  setKeyboardTracking(false);
}

void SpinEdit::stepBy(int steps) {
  setValue(std::clamp(value() + steps * singleStep(), minimum(), arrowMaximum_));
  selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (value() > minimum()) enabled |= StepDownEnabled;
  if (value() < arrowMaximum_) enabled |= StepUpEnabled;
  return enabled;
}

}  // namespace glintex::gui
