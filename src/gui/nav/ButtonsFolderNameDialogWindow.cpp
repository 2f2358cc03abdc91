/*
 * Builds the modal dialog that asks for the buttons folder name, with OK, Cancel and Reset, bound
 * to a ButtonsFolderNameDialog model. Typing goes into the model's nameBox; OK runs OnOkClicked
 * and closes only if the model closed itself. Reset runs through CallHandler with the random
 * source and the buttons folder, then redisplays the name. RunModal loads texts and name, centres
 * and blocks in exec, then calls OnClose if the model is still open; model_ is null outside it.
 */
#include "gui/nav/ButtonsFolderNameDialogWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/port/HandlerCall.h"
#include "gui/port/NamedWidget.h"
#include "gui/widgets/EditBoxView.h"
#include "gui/port/TitleRoom.h"

namespace glintex::gui {

namespace {

constexpr int kBoxWidth = 260;

}  // namespace

ButtonsFolderNameDialogWindow::ButtonsFolderNameDialogWindow(MainForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      label_(Named(new QLabel(this), "nameLabel")),
      name_(Named(new QLineEdit(this), "nameEdit")),
      ok_(Named(new QPushButton(this), "okButton")),
      cancel_(Named(new QPushButton(this), "cancelButton")),
      reset_(Named(new QPushButton(this), "resetButton")) {
  setObjectName(QStringLiteral("ButtonsFolderNameDialog"));
  setModal(true);
  name_->setMinimumWidth(kBoxWidth);
  // The label's mnemonic moves focus to the name box.
  label_->setBuddy(name_);
  // Return in the name box clicks OK.
  ok_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(reset_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(label_);
  layout->addWidget(name_);
  layout->addSpacing(6);
  layout->addLayout(buttons);

  // textEdited fires only for user edits, not when ShowName sets the text, so redisplay does not
  // echo back.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (model_) model_->nameBox.SetText(text.toStdString());
  });
  connect(ok_, &QPushButton::clicked, this, [this] {
    if (!model_) return;
    model_->OnOkClicked(form_.ui());
    // When the model stays open, e.g. rejecting the name, focus returns to the box if the model
    // asks for it.
    if (!model_->IsOpen()) {
      accept();
    } else if (model_->NameBoxFocused()) {
      name_->setFocus(Qt::OtherFocusReason);
    }
  });
  connect(cancel_, &QPushButton::clicked, this, &ButtonsFolderNameDialogWindow::reject);
  connect(reset_, &QPushButton::clicked, this, [this] {
    if (!model_) return;
    CallHandler(form_.ui(),
                [this] { model_->OnResetClicked(form_.random(), form_.folders.ButtonsFolder); });
    ShowName();
  });
  ShowTexts();
  KeepTitleWhole(*this);
}

void ButtonsFolderNameDialogWindow::RunModal(DialogModel& model) {
  // Registered for the ButtonsFolderNameDialog kind only.
  model_ = &static_cast<ButtonsFolderNameDialog&>(model);
  // Texts are read again on each run, so a language change since construction shows here.
  ShowTexts();
  ShowName();
  CentreOnParent();
  exec();
  // However the window went away, an open model has not been accepted.
  if (model_->IsOpen()) model_->OnClose();
  model_ = nullptr;
}

void ButtonsFolderNameDialogWindow::reject() {
  // Skipped if the model is already closed, so a closed model gets no cancel.
  if (model_ && model_->IsOpen()) model_->OnCancelClicked();
  QDialog::reject();
}

void ButtonsFolderNameDialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!model_) return;
  // Called on each showing, after the window is up, so the focus it may request can be set.
  model_->OnShow();
  if (model_->NameBoxFocused()) name_->setFocus(Qt::OtherFocusReason);
}

void ButtonsFolderNameDialogWindow::closeEvent(QCloseEvent* event) {
  // Covers the title bar's close button, which bypasses the Cancel button.
  if (model_ && model_->IsOpen()) model_->OnClose();
  QDialog::closeEvent(event);
}

void ButtonsFolderNameDialogWindow::ShowTexts() {
  // The captions come from the model's texts, not from the language table the other dialogs use.
  const ButtonsFolderNameDialog::Texts& texts = form_.exportPage.buttonsFolderNameDialog.texts;
  setWindowTitle(QString::fromStdString(texts.caption));
  label_->setText(QString::fromStdString(texts.label));
  ok_->setText(QString::fromStdString(texts.ok));
  cancel_->setText(QString::fromStdString(texts.cancel));
  reset_->setText(QString::fromStdString(texts.reset));
}

// Dereferences model_, so it is called only while a model is bound.
void ButtonsFolderNameDialogWindow::ShowName() { ShowEditBox(*name_, model_->nameBox); }

void ButtonsFolderNameDialogWindow::CentreOnParent() {
  // Sized first so rect() is final; the dialog's centre then lands on the centre of the parent's
  // top-level window.
  adjustSize();
  if (QWidget* owner = parentWidget()) {
    move(owner->window()->geometry().center() - rect().center());
  }
}

}  // namespace glintex::gui
