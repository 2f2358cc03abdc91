/*
 * Binds a modal list dialog to a Tfdl model for the length of one RunModal call. RunModal stores
 * the model, fills the list, runs the event loop, then calls bb1Click and drops the pointer. Every
 * slot checks model_ first, so a signal that arrives between showings does nothing. After each
 * showing starts, a zero-delay timer runs the model's FormActivate and refills the list. A
 * double-click runs lbDblClick and accepts only once the model reports it is no longer open.
 */
#include "gui/TfdlDialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/CentreOnDesktop.h"
#include "gui/HandlerCall.h"
#include "gui/WindowTexts.h"

namespace glintex::gui {

namespace {

constexpr int kListWidth = 280;
constexpr int kListHeight = 300;

}  // namespace

TfdlDialog::TfdlDialog(Tmainform& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      lb_(new QListWidget(this)),
      bb1_(new QPushButton(this)) {
  setObjectName(QStringLiteral("Tfdl"));
  setModal(true);
  lb_->setObjectName(QStringLiteral("lb"));
  bb1_->setObjectName(QStringLiteral("bb1"));
  // Only the Text role of the list's own palette is changed, so the other colours stay as the
  // style gives them.
  QPalette blue = lb_->palette();
  blue.setColor(QPalette::Text, Qt::blue);
  lb_->setPalette(blue);
  lb_->setMinimumSize(kListWidth, kListHeight);
  // Close is the only push button, so without this Enter in the list would press it.
  bb1_->setAutoDefault(false);

  auto* bar = new QHBoxLayout;
  bar->addStretch();
  bar->addWidget(bb1_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  layout->addWidget(lb_, 1);
  layout->addLayout(bar);
  bar->setContentsMargins(6, 0, 6, 0);

  // This is blocked while ShowList refills the list, so only the user's own row moves reach
  // SetSelection.
  connect(lb_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (model_) model_->SetSelection(row);
  });
  connect(lb_, &QListWidget::itemDoubleClicked, this, [this] {
    if (!model_) return;
    CallHandler(form_.ui(), [this] { model_->lbDblClick(form_.LanguageContext()); });
    ShowList();
    // If the model stays open after the double-click, the dialog stays up and shows the refreshed
    // list.
    if (!model_->IsOpen()) accept();
  });
  connect(bb1_, &QPushButton::clicked, this, &TfdlDialog::reject);
  ApplyLanguage();
}

void TfdlDialog::ApplyLanguage() { ApplyTexts(*this, "Tfdl", form_.texts); }

void TfdlDialog::RunModal(DialogModel& model) {
  // Registered for the Tfdl kind only.
  model_ = &static_cast<Tfdl&>(model);
  ShowList();
  adjustSize();
  CentreOnDesktop(*this);
  exec();
  // This runs however exec ended, so the model hears of the close even after accept.
  model_->bb1Click();
  model_ = nullptr;
}

void TfdlDialog::reject() {
  if (model_) model_->bb1Click();
  QDialog::reject();
}

void TfdlDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The index is fetched once per showing, after the window is up, so the
  // user sees what the busy cursor waits for.
  QTimer::singleShot(0, this, [this] {
    // The timer can fire after the showing has ended; then model_ is null or the window is hidden,
    // and nothing is fetched.
    if (!model_ || !isVisible()) return;
    CallHandler(form_.ui(), [this] { model_->FormActivate(form_.LanguageContext()); });
    ShowList();
  });
}

void TfdlDialog::ShowList() {
  if (!model_) return;
  // Signals are blocked so that clearing and refilling the list don't feed row changes back into
  // SetSelection.
  const QSignalBlocker blocker(lb_);
  lb_->clear();
  for (const std::string& name : model_->Items()) lb_->addItem(QString::fromStdString(name));
  // A Selected of -1 leaves no row current.
  lb_->setCurrentRow(model_->Selected());
}

}  // namespace glintex::gui
