/*
 * Builds the modal effect-control window for the core's Tfcontrol model. RunModal() points the
 * window at the model it is given, shows it and blocks in exec(). The buttons go through
 * Forward(), which runs the handler inside CallHandler, redraws the whole ui and shows the model
 * again. The check box, list and bar write to the model directly. The Close button, Escape, the
 * frame or any other end of exec() each lead to BB1Click or FormClose while the model is still
 * open.
 */
#include "gui/TfcontrolWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "effects/EffectList.h"
#include "gui/HandlerCall.h"
#include "gui/NamedWidget.h"
#include "gui/QtUi.h"
#include "gui/ToolGlyphs.h"
#include "gui/WindowTexts.h"

namespace glintex::gui {

namespace {

constexpr int kListWidth = 150;
constexpr int kPictureButton = 28;

}  // namespace

TfcontrolWindow::TfcontrolWindow(Tmainform& form, QtUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form_(form),
      ui_(ui),
      model_(&form.editorDialogs.fcontrol),
      cbtr_(Named(new QCheckBox(this), "cbtr")),
      efectbox_(Named(new QListWidget(this), "efectbox")),
      tb1_(Named(new QSlider(Qt::Horizontal, this), "tb1")),
      undo_(Named(new QToolButton(this), "SpeedButton24")),
      redo_(Named(new QToolButton(this), "SpeedButton23")),
      close_(Named(new QPushButton(this), "BB1")),
      apply_(Named(new QPushButton(this), "BB2")) {
  setObjectName(QStringLiteral("Tfcontrol"));
  setModal(true);

  for (const std::string& entry : model_->efectboxItems()) {
    efectbox_->addItem(QString::fromStdString(entry));
  }
  efectbox_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tall enough for every entry: the list never scrolls.
  efectbox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The height is one row's hint times the entry count, plus the frame on both sides; with
  // 20-pixel rows, 8 entries and a 1-pixel frame, that gives 162 pixels.
  efectbox_->setFixedSize(kListWidth, efectbox_->sizeHintForRow(0) * efectbox_->count() +
                                          2 * efectbox_->frameWidth());
  tb1_->setRange(effects::kEffectStrengthMin, effects::kEffectStrengthMax);
  tb1_->setTickPosition(QSlider::TicksBothSides);
  tb1_->setTickInterval(1);
  tb1_->setPageStep(1);
  undo_->setIcon(ToolGlyph(ToolPicture::Undo));
  redo_->setIcon(ToolGlyph(ToolPicture::Redo));
  for (QToolButton* button : {undo_, redo_}) {
    button->setFixedSize(kPictureButton, kPictureButton);
    button->setAutoRaise(false);
  }

  auto* history = new QHBoxLayout;
  history->addWidget(undo_);
  history->addStretch();
  history->addWidget(redo_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(close_);
  buttons->addWidget(apply_);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(cbtr_);
  layout->addWidget(efectbox_);
  layout->addWidget(tb1_);
  layout->addLayout(history);
  layout->addLayout(buttons);

  // The check box changes only the translucency, so it calls the model directly and reapplies the
  // opacity without a full redraw.
  connect(cbtr_, &QCheckBox::clicked, this, [this](bool checked) {
    model_->cbtrClick(checked);
    ShowTranslucency();
  });
  connect(efectbox_, &QListWidget::currentRowChanged, this,
          [this](int row) { model_->efectboxSelect(row); });
  // Moves of the bar and changes in the list go straight to the model without Forward, so no
  // redraw or ShowModel follows them here.
  connect(tb1_, &QSlider::valueChanged, this, [this](int position) { model_->SetTb1(position); });
  connect(apply_, &QPushButton::clicked, this, [this] { Forward([this] { model_->BB2Click(); }); });
  connect(undo_, &QToolButton::clicked, this,
          [this] { Forward([this] { model_->SpeedButton24Click(); }); });
  connect(redo_, &QToolButton::clicked, this,
          [this] { Forward([this] { model_->SpeedButton23Click(); }); });
  connect(close_, &QPushButton::clicked, this, [this] {
    // The IsOpen check keeps BB1Click off a model that a handler already closed; accept() then
    // ends exec() in RunModal.
    if (model_->IsOpen()) Forward([this] { model_->BB1Click(); });
    accept();
  });

  ShowModel();
  ShowTranslucency();
  ApplyLanguage();
}

void TfcontrolWindow::ApplyLanguage() { ApplyTexts(*this, "Tfcontrol", form_.texts); }

void TfcontrolWindow::RunModal(DialogModel& model) {
  // Registered for the Tfcontrol kind only.
  model_ = &static_cast<Tfcontrol&>(model);
  ShowModel();
  ShowTranslucency();
  exec();
  // However the window went away, the model closes.
  if (model_->IsOpen()) Forward([this] { model_->FormClose(); });
}

void TfcontrolWindow::reject() {
  // Escape reaches the model through the same IsOpen guard before QDialog ends exec().
  if (model_->IsOpen()) Forward([this] { model_->FormClose(); });
  QDialog::reject();
}

void TfcontrolWindow::closeEvent(QCloseEvent* event) {
  if (model_->IsOpen()) Forward([this] { model_->FormClose(); });
  QDialog::closeEvent(event);
}

void TfcontrolWindow::Forward(const std::function<void()>& handler) {
  CallHandler(ui_, handler);
  ui_.Redraw();
  // ShowModel comes last, so the controls show the state that the handler and the redraw left
  // behind.
  ShowModel();
}

void TfcontrolWindow::ShowModel() {
  // The blockers keep the setters below from emitting currentRowChanged or valueChanged and
  // sending the shown values back to the model.
  const QSignalBlocker quietCheck(cbtr_);
  const QSignalBlocker quietList(efectbox_);
  const QSignalBlocker quietBar(tb1_);
  cbtr_->setChecked(model_->cbtr);
  efectbox_->setCurrentRow(model_->efectboxIndex());
  // A negative index leaves no current row, and clearSelection also removes any selection left
  // over from before.
  if (model_->efectboxIndex() < 0) efectbox_->clearSelection();
  tb1_->setValue(model_->tb1());
}

void TfcontrolWindow::ShowTranslucency() {
  const bool translucent = model_->AlphaBlend();
  // Maps the 0..255 alpha onto Qt's 0.0..1.0 opacity; for instance, 128 would give about 0.50.
  setWindowOpacity(translucent ? ModalDialog::kAlphaBlendValue / 255.0 : 1.0);
}

}  // namespace glintex::gui
