/*
 * Builds a modal dialog, a blue list and a Close button, that mirrors a DownloadLanguagesDialog
 * model. RunModal binds the model, fills the list, sizes and centres the window, then blocks in
 * exec. Once the window is shown, a zero-delay timer runs the model's OnActivate and refills the
 * list. A double-click runs OnLanguageDblClick and accepts only if the model has closed. model_ is
 * null outside RunModal, and every slot checks it before use.
 */
#include "gui/lang/DownloadLanguagesDialogWindow.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/port/CentreOnDesktop.h"
#include "gui/port/HandlerCall.h"
#include "gui/port/WindowTexts.h"
#include "gui/port/TitleRoom.h"

namespace glintex::gui {

namespace {

constexpr int kListWidth = 280;
constexpr int kListHeight = 300;

}  // namespace

DownloadLanguagesDialogWindow::DownloadLanguagesDialogWindow(MainForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      languageList_(new QListWidget(this)),
      closeButton_(new QPushButton(this)) {
  setObjectName(QStringLiteral("DownloadLanguagesDialog"));
  setModal(true);
  languageList_->setObjectName(QStringLiteral("languageList"));
  closeButton_->setObjectName(QStringLiteral("closeButton"));
  // The colour is set on the list's palette, so each row ShowList adds later is drawn blue as
  // well.
  QPalette blue = languageList_->palette();
  blue.setColor(QPalette::Text, Qt::blue);
  languageList_->setPalette(blue);
  languageList_->setMinimumSize(kListWidth, kListHeight);
  // Not auto-default, so the button does not become the dialog's default when it gets focus.
  closeButton_->setAutoDefault(false);

  auto* bar = new QHBoxLayout;
  bar->addStretch();
  bar->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  // The list meets the window edges on three sides; only the button row has margins.
  layout->setContentsMargins(0, 0, 0, 6);
  layout->addWidget(languageList_, 1);
  layout->addLayout(bar);
  bar->setContentsMargins(6, 0, 6, 0);

  connect(languageList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (model_) model_->SetSelection(row);
  });
  connect(languageList_, &QListWidget::itemDoubleClicked, this, [this] {
    if (!model_) return;
    // The list is refilled from the model after the handler, since the double-click may change its
    // items.
    CallHandler(form_.ui(), [this] { model_->OnLanguageDblClick(form_.LanguageContext()); });
    ShowList();
    if (!model_->IsOpen()) accept();
  });
  // Close goes through the overridden reject, so the model hears OnCloseClicked.
  connect(closeButton_, &QPushButton::clicked, this, &DownloadLanguagesDialogWindow::reject);
  ApplyLanguage();
  KeepTitleWhole(*this);
}

void DownloadLanguagesDialogWindow::ApplyLanguage() { ApplyTexts(*this, "DownloadLanguagesDialog", form_.texts); }

void DownloadLanguagesDialogWindow::RunModal(DialogModel& model) {
  // Registered for the DownloadLanguagesDialog kind only.
  model_ = &static_cast<DownloadLanguagesDialog&>(model);
  ShowList();
  adjustSize();
  CentreOnDesktop(*this);
  exec();
  // Runs however exec ended; clearing model_ afterwards makes late signals fall through the null
  // checks.
  model_->OnCloseClicked();
  model_ = nullptr;
}

void DownloadLanguagesDialogWindow::reject() {
  if (model_) model_->OnCloseClicked();
  QDialog::reject();
}

void DownloadLanguagesDialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The index is fetched once per showing, after the window is up, so the
  // user sees what the busy cursor waits for.
  QTimer::singleShot(0, this, [this] {
    if (!model_ || !isVisible()) return;
    CallHandler(form_.ui(), [this] { model_->OnActivate(form_.LanguageContext()); });
    ShowList();
  });
}

void DownloadLanguagesDialogWindow::ShowList() {
  if (!model_) return;
  // clear() would emit currentRowChanged(-1) and each refill step another row; the blocker keeps
  // those from reaching SetSelection.
  const QSignalBlocker blocker(languageList_);
  languageList_->clear();
  for (const std::string& name : model_->Items()) languageList_->addItem(QString::fromStdString(name));
  languageList_->setCurrentRow(model_->Selected());
}

}  // namespace glintex::gui
