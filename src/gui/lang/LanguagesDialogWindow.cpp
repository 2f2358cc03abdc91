/*
 * Builds the modal Languages dialog, a list with English, Download Languages and Cancel, bound to
 * a LanguagesDialog model. The constructor also makes a DownloadLanguagesDialogWindow as its child
 * and registers both windows with QtUi under their models' kinds; the destructor unregisters them
 * in reverse order. RunModal binds the model, fills the list, centres over the parent window and
 * blocks in exec, then calls OnCancelClicked and clears model_. Selection changes go straight to
 * SetSelection.
 */
#include "gui/lang/LanguagesDialogWindow.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/lang/DownloadLanguagesDialogWindow.h"
#include "gui/port/HandlerCall.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/port/WindowTexts.h"
#include "gui/port/TitleRoom.h"

namespace glintex::gui {

namespace {

constexpr int kListWidth = 260;
constexpr int kListHeight = 220;

}  // namespace

LanguagesDialogWindow::LanguagesDialogWindow(MainForm& form, QtUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      ui_(ui),
      languageList_(Named(new QListWidget(this), "languageList")),
      englishButton_(Named(new QPushButton(QStringLiteral("English"), this), "englishButton")),
      downloadLanguagesButton_(Named(new QPushButton(this), "downloadLanguagesButton")),
      cancelButton_(Named(new QPushButton(this), "cancelButton")),
      downloadLanguagesWindow_(new DownloadLanguagesDialogWindow(form, this)) {
  setObjectName(QStringLiteral("LanguagesDialog"));
  setModal(true);
  languageList_->setMinimumSize(kListWidth, kListHeight);

  auto* buttons = new QHBoxLayout;
  // Not auto-default, so no button takes Return when it has focus.
  for (QPushButton* button : {englishButton_, downloadLanguagesButton_, cancelButton_}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  // The stretch goes after English: [English, stretch, Download, Cancel], pushing the last two to
  // the right.
  buttons->insertStretch(1);
  auto* layout = new QVBoxLayout(this);
  // The window takes the layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(languageList_);
  layout->addLayout(buttons);

  connect(languageList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (model_) model_->SetSelection(row);
  });
  connect(languageList_, &QListWidget::itemDoubleClicked, this, [this] {
    if (!model_) return;
    // This handler is called directly, not through CallHandler, and gets the folders rather than
    // the language context.
    model_->OnLanguageDblClick(form_.folders);
    if (!model_->IsOpen()) accept();
  });
  connect(englishButton_, &QPushButton::clicked, this, [this] {
    if (!model_) return;
    model_->OnEnglishClicked(form_.folders);
    // English accepts unconditionally, unlike the double-click, which closes only if the model
    // did.
    accept();
  });
  connect(downloadLanguagesButton_, &QPushButton::clicked, this, [this] {
    if (!model_) return;
    CallHandler(form_.ui(), [this] { model_->OnDownloadLanguagesClicked(form_.LanguageContext()); });
    // The download dialog may have changed the available files, so the list is rebuilt from the
    // model.
    ShowList();
  });
  connect(cancelButton_, &QPushButton::clicked, this, &LanguagesDialogWindow::reject);

  ui_.RegisterModal(form_.languagesDialog.Kind(), *this);
  // The download window is registered here because this dialog owns it; the core finds it by its
  // model's kind.
  ui_.RegisterModal(form_.languagesDialog.downloadLanguagesDialog.Kind(), *downloadLanguagesWindow_);
  ApplyLanguage();
  KeepTitleWhole(*this);
}

LanguagesDialogWindow::~LanguagesDialogWindow() {
  // Both registrations end before the members, including the download window, are destroyed.
  ui_.UnregisterModal(form_.languagesDialog.downloadLanguagesDialog.Kind());
  ui_.UnregisterModal(form_.languagesDialog.Kind());
}

void LanguagesDialogWindow::ApplyLanguage() {
  ApplyTexts(*this, "LanguagesDialog", form_.texts);
  // The child window's texts are refreshed along with this dialog's own.
  downloadLanguagesWindow_->ApplyLanguage();
}

void LanguagesDialogWindow::RunModal(DialogModel& model) {
  // Registered for the LanguagesDialog kind only.
  model_ = &static_cast<LanguagesDialog&>(model);
  ShowList();
  CentreOnParent();
  exec();
  // Reached whichever way exec ended, including after accept.
  model_->OnCancelClicked();
  model_ = nullptr;
}

void LanguagesDialogWindow::reject() {
  if (model_) model_->OnCancelClicked();
  QDialog::reject();
}

void LanguagesDialogWindow::ShowList() {
  if (!model_) return;
  const QSignalBlocker blocker(languageList_);
  languageList_->clear();
  for (const std::string& name : model_->Items()) languageList_->addItem(QString::fromStdString(name));
  languageList_->setCurrentRow(model_->Selected());
}

void LanguagesDialogWindow::CentreOnParent() {
  // adjustSize comes first so rect() has its final size. A 281x241 dialog has rect centre
  // (140,120); over a parent window centred at (600,400) it moves to (460,280).
  adjustSize();
  if (QWidget* owner = parentWidget()) {
    move(owner->window()->geometry().center() - rect().center());
  }
}

}  // namespace glintex::gui
