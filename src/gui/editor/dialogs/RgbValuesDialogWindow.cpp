/*
 * Adds a grid of three rows, red, green and blue, each with a label, an adjustment bar and a
 * read-only edit, to the body of an AdjustDialogWindow. The kRows table drives both construction
 * and refresh, and each row's Bar enum value is the index into bars_ and edits_. A bar move
 * forwards SetBar to the model when one is bound; ShowModel writes the model's positions and texts
 * back with each bar's signals blocked.
 */
#include "gui/editor/dialogs/RgbValuesDialogWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/editor/dialogs/AdjustmentBar.h"

namespace glintex::gui {

namespace {

constexpr int kEditWidth = 48;

// One grid row: which bar it is and the object names of its three widgets.
struct Row {
  RgbValuesDialog::Bar bar;
  const char* label;
  const char* slider;
  const char* edit;
};
// Table order is the grid's row order; the storage index comes from the enum value, not from the
// table position.
constexpr Row kRows[] = {{RgbValuesDialog::Bar::Red, "redLabel", "redBar", "redEdit"},
                         {RgbValuesDialog::Bar::Green, "greenLabel", "greenBar", "greenEdit"},
                         {RgbValuesDialog::Bar::Blue, "blueLabel", "blueBar", "blueEdit"}};

// Picks the model's display text for a bar.
const std::string& EditText(const RgbValuesDialog& model, RgbValuesDialog::Bar bar) {
  switch (bar) {
    case RgbValuesDialog::Bar::Red:
      return model.redText;
    case RgbValuesDialog::Bar::Green:
      return model.greenText;
    case RgbValuesDialog::Bar::Blue:
      return model.blueText;
  }
  // Reached only with a value outside the three enumerators; it gives the function a return on
  // every path.
  return model.redText;
}

}  // namespace

RgbValuesDialogWindow::RgbValuesDialogWindow(MainForm& form, QtUi& ui, QWidget* parent)
    : AdjustDialogWindow("RgbValuesDialog", form, ui, parent) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  int line = 0;
  for (const Row& row : kRows) {
    // The enum value is used directly as an array index, so it must lie in 0..kBars-1.
    const auto index = static_cast<std::size_t>(row.bar);
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(row.label));
    bars_[index] = AdjustmentBar(this, row.slider);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(row.edit));
    // The edits only display the model's texts: not editable and not reachable by focus.
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(kEditWidth);
    edits_[index] = edit;
    grid->addWidget(label, line, 0);
    grid->addWidget(bars_[index], line, 1);
    grid->addWidget(edit, line, 2);
    ++line;

    // The bar is captured by value so each lambda forwards its own row.
    connect(bars_[index], &QSlider::valueChanged, this, [this, bar = row.bar](int position) {
      // No model bound means no window is showing; the move then reaches nothing.
      if (auto* model = static_cast<RgbValuesDialog*>(Model())) {
        Forward([model, bar, position] { model->SetBar(bar, position); });
      }
    });
  }
  Body().addLayout(grid);
  ApplyLanguage();
}

void RgbValuesDialogWindow::ShowModel() {
  const auto& model = *static_cast<const RgbValuesDialog*>(Model());
  for (const Row& row : kRows) {
    const auto index = static_cast<std::size_t>(row.bar);
    // The blocker keeps setValue from emitting valueChanged, which would send SetBar back to the
    // model.
    const QSignalBlocker quiet(bars_[index]);
    bars_[index]->setValue(model.Position(row.bar));
    edits_[index]->setText(QString::fromStdString(EditText(model, row.bar)));
  }
}

}  // namespace glintex::gui
