/*
 * Builds a column of Tfswap::kRadioCount radio buttons, named R1 upward, on the AdjustDialogWindow
 * body. A click sends the button's index to R1Click through Forward. ShowModel copies the model's
 * R flags back into the buttons.
 */
#include "gui/TfswapDialog.h"

#include <QVBoxLayout>

namespace glintex::gui {

TfswapDialog::TfswapDialog(Tmainform& form, QtUi& ui, QWidget* parent)
    : AdjustDialogWindow("Tfswap", form, ui, parent) {
  for (int i = 0; i < Tfswap::kRadioCount; ++i) {
    auto* radio = new QRadioButton(QString::fromStdString(Tfswap::RadioText(i)), this);
    radio->setObjectName(QStringLiteral("R%1").arg(i + 1));
    // The model decides which one is checked, none included.
    radio->setAutoExclusive(false);
    radios_[static_cast<std::size_t>(i)] = radio;
    Body().addWidget(radio);
    connect(radio, &QRadioButton::clicked, this, [this, i] {
      // A click made while no model is set does nothing.
      if (auto* model = static_cast<Tfswap*>(Model())) {
        Forward([model, i] { model->R1Click(i); });
      }
    });
  }
  ApplyLanguage();
}

void TfswapDialog::ShowModel() {
  const auto& model = *static_cast<const Tfswap*>(Model());
  for (int i = 0; i < Tfswap::kRadioCount; ++i) {
    radios_[static_cast<std::size_t>(i)]->setChecked(model.R[static_cast<std::size_t>(i)]);
  }
}

}  // namespace glintex::gui
