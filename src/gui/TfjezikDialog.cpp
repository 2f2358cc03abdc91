/*
 * Binds a modal language list to a Tfjezik model for one RunModal call, and owns the download
 * dialog as a child. The constructor registers both windows with the QtUi under their models'
 * kinds, and the destructor unregisters them. Row moves go to SetSelection. A double-click or the
 * English button hands the choice to the model together with the main form's folders. The download
 * button runs bb2Click under CallHandler and then refills the list from the model.
 */
#include "gui/TfjezikDialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/HandlerCall.h"
#include "gui/NamedWidget.h"
#include "gui/QtUi.h"
#include "gui/TfdlDialog.h"
#include "gui/WindowTexts.h"

namespace glintex::gui {

namespace {

constexpr int kListWidth = 260;
constexpr int kListHeight = 220;

}  // namespace

TfjezikDialog::TfjezikDialog(Tmainform& form, QtUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      ui_(ui),
      lb_(Named(new QListWidget(this), "lb")),
      speedButton1_(Named(new QPushButton(QStringLiteral("English"), this), "SpeedButton1")),
      bb2_(Named(new QPushButton(this), "bb2")),
      bb1_(Named(new QPushButton(this), "bb1")),
      fdl_(new TfdlDialog(form, this)) {
  setObjectName(QStringLiteral("Tfjezik"));
  setModal(true);
  lb_->setMinimumSize(kListWidth, kListHeight);

  auto* buttons = new QHBoxLayout;
  // None of the buttons is auto-default, so Enter in the list presses none of them.
  for (QPushButton* button : {speedButton1_, bb2_, bb1_}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  // The stretch goes in at index 1, after English, which pushes the download and cancel buttons to
  // the right.
  buttons->insertStretch(1);
  auto* layout = new QVBoxLayout(this);
  // The window takes the size of its layout and can't be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(lb_);
  layout->addLayout(buttons);

  connect(lb_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (model_) model_->SetSelection(row);
  });
  connect(lb_, &QListWidget::itemDoubleClicked, this, [this] {
    if (!model_) return;
    model_->lbDblClick(form_.folders);
    // The dialog closes only when the model reports it is no longer open after the choice.
    if (!model_->IsOpen()) accept();
  });
  connect(speedButton1_, &QPushButton::clicked, this, [this] {
    if (!model_) return;
    model_->SpeedButton1Click(form_.folders);
    // Unlike a double-click, English always closes the dialog, whatever state the model is left
    // in.
    accept();
  });
  connect(bb2_, &QPushButton::clicked, this, [this] {
    if (!model_) return;
    CallHandler(form_.ui(), [this] { model_->bb2Click(form_.LanguageContext()); });
    ShowList();
  });
  connect(bb1_, &QPushButton::clicked, this, &TfjezikDialog::reject);

  ui_.RegisterModal(form_.fjezik.Kind(), *this);
  // The download dialog is registered under the kind of the Tfdl model held inside fjezik.
  ui_.RegisterModal(form_.fjezik.fdl.Kind(), *fdl_);
  ApplyLanguage();
}

TfjezikDialog::~TfjezikDialog() {
  // Unregistering runs in the reverse order of registration.
  ui_.UnregisterModal(form_.fjezik.fdl.Kind());
  ui_.UnregisterModal(form_.fjezik.Kind());
}

void TfjezikDialog::ApplyLanguage() { ApplyTexts(*this, "Tfjezik", form_.texts); }

void TfjezikDialog::RunModal(DialogModel& model) {
  // Registered for the Tfjezik kind only.
  model_ = &static_cast<Tfjezik&>(model);
  ShowList();
  CentreOnParent();
  exec();
  // This runs however exec ended, accept included.
  model_->bb1Click();
  model_ = nullptr;
}

void TfjezikDialog::reject() {
  if (model_) model_->bb1Click();
  QDialog::reject();
}

void TfjezikDialog::ShowList() {
  if (!model_) return;
  const QSignalBlocker blocker(lb_);
  lb_->clear();
  for (const std::string& name : model_->Items()) lb_->addItem(QString::fromStdString(name));
  lb_->setCurrentRow(model_->Selected());
}

void TfjezikDialog::CentreOnParent() {
  adjustSize();
  if (QWidget* owner = parentWidget()) {
    // Puts the dialog's centre on the centre of the owner's top-level window. Example: with the
    // owner's centre at (640,400) and a 300 by 260 dialog, rect().center() is (149,129), so the
    // dialog moves to (491,271). With no parent, the dialog keeps the place the system gave it.
    move(owner->window()->geometry().center() - rect().center());
  }
}

}  // namespace glintex::gui
