/*
 * Builds the one-bar adjustment body: a label above a bar, with a number label to its right.
 * ShowValue keeps the number equal to the bar both when the user moves it and when ShowModel
 * pushes the model's position in. The constructor is protected, so concrete subclasses supply the
 * form name.
 */
#include "gui/editor/dialogs/SliderDialogWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/editor/dialogs/AdjustmentBar.h"

namespace glintex::gui {

// formName is handed to AdjustDialogWindow; the bar is created in the initializer list.
SliderDialogWindow::SliderDialogWindow(const char* formName, MainForm& form, QtUi& ui,
                                       QWidget* parent)
    : AdjustDialogWindow(formName, form, ui, parent), slider_(AdjustmentBar(this, "adjustmentBar")) {
  auto* label = new QLabel(this);
  label->setObjectName(QStringLiteral("adjustmentLabel"));
  value_ = new QLabel(this);
  value_->setObjectName(QStringLiteral("adjustmentValue"));
  value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for the widest value, so the bar does not move as the number changes.
  value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance(QStringLiteral("-255")) + 4);
  auto* row = new QHBoxLayout;
  row->addWidget(slider_, 1);
  row->addWidget(value_);
  Body().addWidget(label);
  Body().addLayout(row);
  // Shows the bar's starting position before any model is bound.
  ShowValue(slider_->value());
  // The number updates even with no model bound; only the forwarding depends on a model.
  connect(slider_, &QSlider::valueChanged, this, [this](int position) {
    ShowValue(position);
    if (auto* model = static_cast<SliderDialog*>(Model())) {
      Forward([model, position] { model->SetSliderPosition(position); });
    }
  });
  ApplyLanguage();
}

void SliderDialogWindow::ShowModel() {
  // Blocked so setting the value does not send SetSliderPosition back to the model.
  const QSignalBlocker quiet(slider_);
  slider_->setValue(static_cast<SliderDialog*>(Model())->SliderPosition());
  // Reads the bar's value rather than the model's, so if the bar clamped an out-of-range position
  // the number matches what the bar shows.
  ShowValue(slider_->value());
}

void SliderDialogWindow::ShowValue(int position) {
  value_->setText(QString::number(position));
}

}  // namespace glintex::gui
