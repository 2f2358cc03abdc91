/*
 * Lays out a raised panel of fixed height with a left and a right button group pushed apart by a
 * stretch; AddLeft and AddRight append buttons made by Button to each group.
 */
#include "gui/shell/ButtonBar.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace glintex::gui {

ButtonBar::ButtonBar(const char* name, int height, QWidget* parent)
    : QFrame(parent), left_(new QHBoxLayout), right_(new QHBoxLayout) {
  setObjectName(QString::fromLatin1(name));
  setFixedHeight(height);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  left_->setSpacing(2);
  right_->setSpacing(4);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 4, 0);
  layout->addLayout(left_);
  layout->addStretch();
  // The stretch between the groups keeps the right-hand group at the panel's right end.
  layout->addLayout(right_);
}

QPushButton* ButtonBar::AddLeft(const char* name) {
  QPushButton* button = Button(name);
  left_->addWidget(button);
  return button;
}

QPushButton* ButtonBar::AddRight(const char* name) {
  QPushButton* button = Button(name);
  right_->addWidget(button);
  return button;
}

// An existing button is added as it is, without the standard size.
void ButtonBar::AddRight(QAbstractButton* button) { right_->addWidget(button); }

QPushButton* ButtonBar::Button(const char* name) {
  auto* button = new QPushButton(this);
  button->setObjectName(QString::fromLatin1(name));
  // At least 105 wide; a longer text (a translation) widens it rather than
  // being cut.
  button->setMinimumWidth(kButtonWidth);
  button->setFixedHeight(kButtonHeight);
  // Minimum horizontally lets the button grow past its minimum width but never shrink below it.
  button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  return button;
}

}  // namespace glintex::gui
