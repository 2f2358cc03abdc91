/*
 * Gives the adjustment windows their shared shell: a subclass fills the body, and this class runs
 * the dialog modally around a model. RunModal binds the model, shows its state, blocks in exec and
 * then makes sure the model was closed. OK, Cancel, Escape and the close box all reach the model
 * through Forward, which runs the handler, redraws the main window and refreshes the controls.
 * model_ is set only during RunModal, and the handlers skip the model when it is null.
 */
#include "gui/editor/dialogs/AdjustDialogWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/port/HandlerCall.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/port/WindowTexts.h"
#include "gui/port/TitleRoom.h"

namespace glintex::gui {

AdjustDialogWindow::AdjustDialogWindow(const char* formName, MainForm& form, QtUi& ui,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      formName_(formName),
      form_(form),
      ui_(ui),
      body_(new QVBoxLayout),
      transparentCheck_(Named(new QCheckBox(this), "transparentCheck")),
      cancelButton_(Named(new QPushButton(this), "cancelButton")),
      okButton_(Named(new QPushButton(this), "okButton")) {
  setObjectName(QString::fromLatin1(formName));
  setModal(true);
  okButton_->setDefault(true);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(transparentCheck_);
  bottom->addStretch();
  bottom->addWidget(okButton_);
  bottom->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  // The window takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(body_);
  layout->addSpacing(6);
  layout->addLayout(bottom);

  connect(transparentCheck_, &QCheckBox::clicked, this, [this](bool checked) {
    if (model_ != nullptr) model_->OnTransparentClicked(checked);
    ShowTranslucency();
  });
  connect(okButton_, &QPushButton::clicked, this, [this] {
    // The IsOpen check keeps a model that is already closed from a second call; accept ends exec
    // either way.
    if (model_ != nullptr && model_->IsOpen()) Forward([this] { model_->OnOkClicked(); });
    accept();
  });
  connect(cancelButton_, &QPushButton::clicked, this, &AdjustDialogWindow::reject);
  KeepTitleWhole(*this);
}

void AdjustDialogWindow::ApplyLanguage() {
  ApplyTexts(*this, formName_, form_.texts);
}

void AdjustDialogWindow::RunModal(DialogModel& model) {
  // Registered for the kind of one adjustment dialog only.
  model_ = &static_cast<AdjustDialog&>(model);
  ShowModel();
  transparentCheck_->setChecked(model_->transparentChecked);
  ShowTranslucency();
  CentreOnScreen();
  exec();
  // However the window went away, the model closes (as Cancel when still open).
  if (model_->IsOpen()) Forward([this] { model_->OnClose(); });
  // Cleared so that later signals and events skip the model.
  model_ = nullptr;
}

void AdjustDialogWindow::reject() {
  if (model_ != nullptr && model_->IsOpen()) Forward([this] { model_->OnCancelClicked(); });
  QDialog::reject();
}

void AdjustDialogWindow::closeEvent(QCloseEvent* event) {
  // Runs before QDialog's own handling, which calls reject(); by then the model may be closed, and
  // reject's IsOpen test skips it.
  if (model_ != nullptr && model_->IsOpen()) Forward([this] { model_->OnClose(); });
  QDialog::closeEvent(event);
}

void AdjustDialogWindow::Forward(const std::function<void()>& handler) {
  CallHandler(ui_, handler);
  // Redraws after the handler, so the canvas shows what the handler left.
  ui_.Redraw();
  if (model_ != nullptr) ShowModel();
}

void AdjustDialogWindow::ShowTranslucency() {
  const bool translucent = model_ != nullptr ? model_->AlphaBlend() : transparentCheck_->isChecked();
  // kAlphaBlendValue is on the 0..255 alpha scale, and opacity wants 0..1.
  setWindowOpacity(translucent ? ModalDialog::kAlphaBlendValue / 255.0 : 1.0);
}

void AdjustDialogWindow::CentreOnScreen() {
  adjustSize();
  QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The frame is known once the window has been shown; before, the window.
  QRect frame = frameGeometry();
  // Centres on the screen's full geometry, not its available area.
  frame.moveCenter(screen->geometry().center());
  move(frame.topLeft());
}

}  // namespace glintex::gui
