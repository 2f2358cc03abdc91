#include "gui/editor/dialogs/SliderDialogWindow.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/editor/dialogs/AdjustmentBar.h"

namespace glintex::gui {

SliderDialogWindow::SliderDialogWindow(const char* formName, MainForm& form, QtUi& ui,
                                       QWidget* parent)
    : AdjustDialogWindow(formName, form, ui, parent), slider_(AdjustmentBar(this, "adjustmentBar")) {
  auto* label = new QLabel(this);
  label->setObjectName(QStringLiteral("adjustmentLabel"));
  Body().addWidget(label);
  Body().addWidget(slider_);
  connect(slider_, &QSlider::valueChanged, this, [this](int position) {
    if (auto* model = static_cast<SliderDialog*>(Model())) {
      Forward([model, position] { model->SetSliderPosition(position); });
    }
  });
  ApplyLanguage();
}

void SliderDialogWindow::ShowModel() {
  const QSignalBlocker quiet(slider_);
  slider_->setValue(static_cast<SliderDialog*>(Model())->SliderPosition());
}

}  // namespace glintex::gui
