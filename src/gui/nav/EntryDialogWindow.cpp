/*
 * Binds the core's EntryDialog model to a modal Qt dialog with five boxes (caption, link type,
 * URL, target, alt text) and OK/Cancel. RunModal stores the model, loads its boxes into the
 * widgets, centres the window and blocks in exec(). While the dialog runs, the signal lambdas
 * write edits back to the model, but only while a model is bound and loading_ is clear. Focus
 * moves reach the model through the application-wide focusChanged signal, and showEvent restores
 * the box the model wants focused. After exec() returns, a model that is still open gets OnClose,
 * and model_ is cleared so that later signals do nothing.
 */
#include "gui/nav/EntryDialogWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/port/NamedWidget.h"
#include "gui/port/WindowTexts.h"
#include "gui/widgets/EditBoxView.h"
#include "gui/widgets/EnterLineEdit.h"
#include "gui/port/TitleRoom.h"

namespace glintex::gui {

namespace {

// Minimum width in pixels of every box in the grid. Without it, the fixed-size layout would shrink
// each box to its contents.
constexpr int kBoxWidth = 250;

// Typed text is never added to the item list (NoInsert). The text reaches the model through
// editTextChanged, and the items stay as the model gives them.
QComboBox* EditableCombo(QWidget* parent, const char* name) {
  auto* combo = Named(new QComboBox(parent), name);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

// The edit text is set last, because clear() and setCurrentIndex also change the editable text.
// Example: items {a, b}, index 1 and text "c" show "c" with b current. Callers set loading_ so
// that the signals these calls raise are ignored.
void ShowChoice(QComboBox& combo, const EditableChoice& choice) {
  combo.clear();
  for (const std::string& item : choice.Items()) combo.addItem(QString::fromStdString(item));
  combo.setCurrentIndex(choice.ItemIndex());
  combo.setEditText(QString::fromStdString(choice.Text()));
}

}  // namespace

// Tool plus CustomizeWindowHint leaves only the title and the close button on the frame. All boxes
// and buttons are created here, so the member pointers are set for the window's whole life.
EntryDialogWindow::EntryDialogWindow(MainForm& form, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form_(form),
      captionBox_(Named(new QLineEdit(this), "captionEdit")),
      linkTypeBox_(EditableCombo(this, "linkTypeBox")),
      urlBox_(Named(new EnterLineEdit(this), "urlEdit")),
      targetBox_(EditableCombo(this, "targetBox")),
      altTextBox_(Named(new QLineEdit(this), "altTextEdit")),
      okButton_(Named(new QPushButton(this), "okButton")),
      cancelButton_(Named(new QPushButton(this), "cancelButton")) {
  setObjectName(QStringLiteral("EntryDialog"));
  setModal(true);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  // Each label's object name is paired with its box, and the label becomes the box's buddy so that
  // its mnemonic moves the focus there.
  const std::pair<const char*, QWidget*> rows[] = {
      {"captionLabel", captionBox_}, {"linkTypeLabel", linkTypeBox_}, {"urlLabel", urlBox_},
      {"targetLabel", targetBox_},   {"altTextLabel", altTextBox_}};
  int row = 0;
  for (const auto& [label, box] : rows) {
    auto* caption = Named(new QLabel(this), label);
    caption->setBuddy(box);
    box->setMinimumWidth(kBoxWidth);
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    ++row;
  }
  // Enter in a box that does not consume the key presses OK.
  okButton_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  // The window takes the layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(grid);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  QWidget* const tabOrder[] = {captionBox_, linkTypeBox_, urlBox_, targetBox_, altTextBox_, okButton_, cancelButton_};
  // Chains consecutive pairs, so Tab runs caption, link type, URL, target, alt text, OK, Cancel.
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // Builds a textEdited handler for one EditBox of the model, chosen by member pointer. textEdited
  // fires only for user edits, and the loading_ check covers the rest.
  const auto edited = [this](EditBox EntryDialog::*box) {
    return [this, box](const QString& text) {
      if (model_ && !loading_) (model_->*box).SetText(text.toStdString());
    };
  };
  connect(captionBox_, &QLineEdit::textEdited, this, edited(&EntryDialog::captionBox));
  connect(urlBox_, &QLineEdit::textEdited, this, edited(&EntryDialog::urlBox));
  connect(altTextBox_, &QLineEdit::textEdited, this, edited(&EntryDialog::altTextBox));
  // Fires on typing and on picking an item. The model may change the URL box in OnLinkTypeChange,
  // so ShowUrl redraws it under loading_, which keeps that text from being sent back.
  connect(linkTypeBox_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (!model_ || loading_) return;
    model_->linkTypeBox.SetText(text.toStdString());
    model_->OnLinkTypeChange();
    ShowUrl();
  });
  connect(targetBox_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (model_ && !loading_) model_->targetBox.SetText(text.toStdString());
  });
  // After the model handles Enter in the URL box, the box's selection is redrawn from the model.
  connect(urlBox_, &EnterLineEdit::entered, this, [this] {
    if (!model_) return;
    model_->OnUrlBoxEnter();
    ShowSelection(*urlBox_, model_->urlBox);
  });
  // The signal is application-wide, and TrackFocus acts only on widgets it matches to this
  // dialog's boxes.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { TrackFocus(now); });
  // The window closes after OK in every case. If OnOkClicked leaves the model open, RunModal sends
  // OnClose once exec() returns.
  connect(okButton_, &QPushButton::clicked, this, [this] {
    if (model_) model_->OnOkClicked(form_.project);
    accept();
  });
  connect(cancelButton_, &QPushButton::clicked, this, &EntryDialogWindow::reject);

  ApplyLanguage();
  KeepTitleWhole(*this);
}

void EntryDialogWindow::ApplyLanguage() { ApplyTexts(*this, "EntryDialog", form_.texts); }

void EntryDialogWindow::RunModal(DialogModel& model) {
  // Registered for the EntryDialog kind only.
  model_ = &static_cast<EntryDialog&>(model);
  setWindowTitle(QString::fromStdString(model_->Caption()));
  Load();
  CentreOnParent();
  exec();
  // However the window went away, an open model has not been accepted.
  if (model_->IsOpen()) model_->OnClose();
  model_ = nullptr;
}

// Cancel and Escape arrive here. Only an open model gets OnCancelClicked, so a model that has
// already closed is not cancelled.
void EntryDialogWindow::reject() {
  if (model_ && model_->IsOpen()) model_->OnCancelClicked();
  QDialog::reject();
}

// Runs once exec() shows the window, after Load. OnActivate comes first so the model's Focus() is
// current when FocusBox uses it.
void EntryDialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!model_) return;
  model_->OnActivate();
  FocusBox(model_->Focus());
}

// Closing by the frame: an open model gets OnClose before the base class handles the event.
void EntryDialogWindow::closeEvent(QCloseEvent* event) {
  if (model_ && model_->IsOpen()) model_->OnClose();
  QDialog::closeEvent(event);
}

// loading_ mutes the edit and combo signals that these calls raise. Without it, the model would
// receive its own text back, or the empty intermediate text that clear() produces.
void EntryDialogWindow::Load() {
  loading_ = true;
  ShowEditBox(*captionBox_, model_->captionBox);
  ShowChoice(*linkTypeBox_, model_->linkTypeBox);
  ShowEditBox(*urlBox_, model_->urlBox);
  ShowChoice(*targetBox_, model_->targetBox);
  ShowEditBox(*altTextBox_, model_->altTextBox);
  loading_ = false;
}

void EntryDialogWindow::ShowUrl() {
  loading_ = true;
  ShowEditBox(*urlBox_, model_->urlBox);
  loading_ = false;
}

// Maps the model's box to its widget. A Box value not listed here leaves the focus unchanged.
void EntryDialogWindow::FocusBox(EntryDialog::Box box) {
  switch (box) {
    case EntryDialog::Box::Caption:
      captionBox_->setFocus(Qt::OtherFocusReason);
      break;
    case EntryDialog::Box::LinkType:
      linkTypeBox_->setFocus(Qt::OtherFocusReason);
      break;
    case EntryDialog::Box::Url:
      urlBox_->setFocus(Qt::OtherFocusReason);
      break;
    case EntryDialog::Box::Target:
      targetBox_->setFocus(Qt::OtherFocusReason);
      break;
    case EntryDialog::Box::AltText:
      altTextBox_->setFocus(Qt::OtherFocusReason);
      break;
  }
}

// A combo's inner line edit is a child of the combo, hence the isAncestorOf checks. Focus on a
// button, or outside the dialog, leaves the model's focus as it was.
void EntryDialogWindow::TrackFocus(QWidget* now) {
  // The URL box reports through OnUrlBoxEnter; the others only move the focus.
  if (!model_ || now == nullptr || now == urlBox_) return;
  if (now == captionBox_)
    model_->SetFocus(EntryDialog::Box::Caption);
  else if (now == altTextBox_)
    model_->SetFocus(EntryDialog::Box::AltText);
  else if (now == linkTypeBox_ || linkTypeBox_->isAncestorOf(now))
    model_->SetFocus(EntryDialog::Box::LinkType);
  else if (now == targetBox_ || targetBox_->isAncestorOf(now))
    model_->SetFocus(EntryDialog::Box::Target);
}

// adjustSize runs first so that rect() has the final size. Example: a parent window centred at
// (500,400) and a 300x200 dialog, whose rect().center() is (149,99), move to (351,301). Without a
// parent the dialog stays where it is.
void EntryDialogWindow::CentreOnParent() {
  adjustSize();
  if (QWidget* owner = parentWidget()) {
    move(owner->window()->geometry().center() - rect().center());
  }
}

}  // namespace glintex::gui
