/*
 * Adds a label and the adjustment bar to the dialog body and forwards each move of the bar as
 * SetSbs on the current model. ShowModel() sets the bar from the model with its signals blocked,
 * so showing a value never comes back as SetSbs.
 */
#include "gui/SliderDialogWindow.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/AdjustmentBar.h"

namespace glintex::gui {

SliderDialogWindow::SliderDialogWindow(const char* formName, Tmainform& form, QtUi& ui,
                                       QWidget* parent)
    : AdjustDialogWindow(formName, form, ui, parent), sbs_(AdjustmentBar(this, "sbs")) {
  auto* label = new QLabel(this);
  label->setObjectName(QStringLiteral("l1"));
  Body().addWidget(label);
  Body().addWidget(sbs_);
  connect(sbs_, &QSlider::valueChanged, this, [this](int position) {
    if (auto* model = static_cast<SliderDialog*>(Model())) {
      Forward([model, position] { model->SetSbs(position); });
    }
  });
  ApplyLanguage();
}

void SliderDialogWindow::ShowModel() {
  const QSignalBlocker quiet(sbs_);
  sbs_->setValue(static_cast<SliderDialog*>(Model())->sbs());
}

}  // namespace glintex::gui
