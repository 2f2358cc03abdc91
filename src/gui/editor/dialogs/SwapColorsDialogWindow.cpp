/*
 * Adds one radio button per swap choice to the AdjustDialogWindow body, labelled by the model's
 * RadioText. A click sends the button's index to the model's OnRadioClicked through Forward;
 * ShowModel then copies the model's radioChecked flags onto the buttons.
 */
#include "gui/editor/dialogs/SwapColorsDialogWindow.h"

#include <QVBoxLayout>

namespace glintex::gui {

SwapColorsDialogWindow::SwapColorsDialogWindow(MainForm& form, QtUi& ui, QWidget* parent)
    : AdjustDialogWindow("SwapColorsDialog", form, ui, parent) {
  for (int i = 0; i < SwapColorsDialog::kRadioCount; ++i) {
    auto* radio = new QRadioButton(QString::fromStdString(SwapColorsDialog::RadioText(i)), this);
    // Names are 1-based: index 0 is swapRadio1.
    radio->setObjectName(QStringLiteral("swapRadio%1").arg(i + 1));
    // The model decides which one is checked, none included.
    radio->setAutoExclusive(false);
    radios_[static_cast<std::size_t>(i)] = radio;
    Body().addWidget(radio);
    // Each lambda captures its own index by value.
    connect(radio, &QRadioButton::clicked, this, [this, i] {
      if (auto* model = static_cast<SwapColorsDialog*>(Model())) {
        Forward([model, i] { model->OnRadioClicked(i); });
      }
    });
  }
  ApplyLanguage();
}

void SwapColorsDialogWindow::ShowModel() {
  const auto& model = *static_cast<const SwapColorsDialog*>(Model());
  for (int i = 0; i < SwapColorsDialog::kRadioCount; ++i) {
    // setChecked does not emit clicked, so no signal blocker is needed here.
    radios_[static_cast<std::size_t>(i)]->setChecked(model.radioChecked[static_cast<std::size_t>(i)]);
  }
}

}  // namespace glintex::gui
