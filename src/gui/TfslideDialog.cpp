/*
 * Shows a Tfslide model in a modal tool window for one RunModal call. The window holds five boxes
 * (two line edits, two editable combos and a URL edit) plus OK and Cancel. Load copies the model's
 * boxes into the widgets with loading_ set, so these programmatic changes are not sent back. After
 * that, each user edit sets the matching model box; a link edit also runs elinkChange and reshows
 * the URL box. Focus moves reach the model through QApplication's focusChanged. On each showing,
 * the model's FormActivate runs and then the box the model names gets the focus.
 */
#include "gui/TfslideDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/EditBoxView.h"
#include "gui/EnterLineEdit.h"
#include "gui/NamedWidget.h"
#include "gui/WindowTexts.h"

namespace glintex::gui {

namespace {

constexpr int kBoxWidth = 250;

// The combos never add typed text as an item, so their lists come only from the model.
QComboBox* EditableCombo(QWidget* parent, const char* name) {
  auto* combo = Named(new QComboBox(parent), name);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

// The order matters here: setCurrentIndex replaces the edit text with the chosen item, then
// setEditText puts back the model's own text, which need not be an item.
void ShowChoice(QComboBox& combo, const EditableChoice& choice) {
  combo.clear();
  for (const std::string& item : choice.Items()) combo.addItem(QString::fromStdString(item));
  combo.setCurrentIndex(choice.ItemIndex());
  combo.setEditText(QString::fromStdString(choice.Text()));
}

}  // namespace

TfslideDialog::TfslideDialog(Tmainform& form, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form_(form),
      ename_(Named(new QLineEdit(this), "ename")),
      elink_(EditableCombo(this, "elink")),
      eurl_(Named(new EnterLineEdit(this), "eurl")),
      cblink_(EditableCombo(this, "cblink")),
      ealt_(Named(new QLineEdit(this), "ealt")),
      bb2_(Named(new QPushButton(this), "bb2")),
      bb1_(Named(new QPushButton(this), "bb1")) {
  setObjectName(QStringLiteral("Tfslide"));
  setModal(true);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  // Each label becomes the buddy of its box, so the label's mnemonic moves the focus to that box.
  const std::pair<const char*, QWidget*> rows[] = {
      {"l1", ename_}, {"l2", elink_}, {"l3", eurl_}, {"l4", cblink_}, {"l5", ealt_}};
  int row = 0;
  for (const auto& [label, box] : rows) {
    auto* caption = Named(new QLabel(this), label);
    caption->setBuddy(box);
    box->setMinimumWidth(kBoxWidth);
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    ++row;
  }
  bb2_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(bb2_);
  buttons->addWidget(bb1_);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(grid);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  QWidget* const tabOrder[] = {ename_, elink_, eurl_, cblink_, ealt_, bb2_, bb1_};
  // Chains the tab order pair by pair: ename to elink, elink to eurl, and so on through to bb1.
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // Builds a slot for a line edit from a pointer to the matching EditBox member. textEdited fires
  // only when the user types, and loading_ is checked as well.
  const auto edited = [this](EditBox Tfslide::*box) {
    return [this, box](const QString& text) {
      if (model_ && !loading_) (model_->*box).SetText(text.toStdString());
    };
  };
  connect(ename_, &QLineEdit::textEdited, this, edited(&Tfslide::ename));
  connect(eurl_, &QLineEdit::textEdited, this, edited(&Tfslide::eurl));
  connect(ealt_, &QLineEdit::textEdited, this, edited(&Tfslide::ealt));
  // editTextChanged also fires on programmatic changes, such as those ShowChoice makes; loading_
  // screens these out during Load.
  connect(elink_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (!model_ || loading_) return;
    model_->elink.SetText(text.toStdString());
    model_->elinkChange();
    // The URL box is reshown after elinkChange, with loading_ set, so the new text isn't sent back
    // to the model.
    ShowUrl();
  });
  connect(cblink_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (model_ && !loading_) model_->cblink.SetText(text.toStdString());
  });
  connect(eurl_, &EnterLineEdit::entered, this, [this] {
    if (!model_) return;
    model_->eurlEnter();
    // After eurlEnter, the URL box's text selection is shown again from the model.
    ShowSelection(*eurl_, model_->eurl);
  });
  // This listens application-wide; TrackFocus ignores any widget that isn't one of the dialog's
  // boxes.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { TrackFocus(now); });
  connect(bb2_, &QPushButton::clicked, this, [this] {
    if (model_) model_->bb2Click(form_.project);
    // The dialog closes whether or not a model is bound; bb2Click is given the main form's
    // project.
    accept();
  });
  connect(bb1_, &QPushButton::clicked, this, &TfslideDialog::reject);

  ApplyLanguage();
}

void TfslideDialog::ApplyLanguage() { ApplyTexts(*this, "Tfslide", form_.texts); }

void TfslideDialog::RunModal(DialogModel& model) {
  // Registered for the Tfslide kind only.
  model_ = &static_cast<Tfslide&>(model);
  Load();
  CentreOnParent();
  exec();
  // However the window went away, an open model has not been accepted.
  if (model_->IsOpen()) model_->FormClose();
  model_ = nullptr;
}

void TfslideDialog::reject() {
  // A model that is no longer open is not cancelled again.
  if (model_ && model_->IsOpen()) model_->bb1Click();
  QDialog::reject();
}

void TfslideDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!model_) return;
  // FormActivate runs before the model's Focus is read, so the box it leaves chosen is the one
  // that gets the caret.
  model_->FormActivate();
  FocusBox(model_->Focus());
}

void TfslideDialog::closeEvent(QCloseEvent* event) {
  // Closing by the frame reaches FormClose only while the model is open; RunModal checks IsOpen
  // again once exec returns.
  if (model_ && model_->IsOpen()) model_->FormClose();
  QDialog::closeEvent(event);
}

void TfslideDialog::Load() {
  // loading_ stays set across all five boxes, so none of the signals raised by their setters reach
  // the model.
  loading_ = true;
  ShowEditBox(*ename_, model_->ename);
  ShowChoice(*elink_, model_->elink);
  ShowEditBox(*eurl_, model_->eurl);
  ShowChoice(*cblink_, model_->cblink);
  ShowEditBox(*ealt_, model_->ealt);
  loading_ = false;
}

void TfslideDialog::ShowUrl() {
  loading_ = true;
  ShowEditBox(*eurl_, model_->eurl);
  loading_ = false;
}

void TfslideDialog::FocusBox(Tfslide::Box box) {
  switch (box) {
    case Tfslide::Box::ename:
      ename_->setFocus(Qt::OtherFocusReason);
      break;
    case Tfslide::Box::elink:
      elink_->setFocus(Qt::OtherFocusReason);
      break;
    case Tfslide::Box::eurl:
      eurl_->setFocus(Qt::OtherFocusReason);
      break;
    case Tfslide::Box::cblink:
      cblink_->setFocus(Qt::OtherFocusReason);
      break;
    case Tfslide::Box::ealt:
      ealt_->setFocus(Qt::OtherFocusReason);
      break;
  }
}

void TfslideDialog::TrackFocus(QWidget* now) {
  // The URL box reports through eurlEnter; the others only move the focus.
  if (!model_ || now == nullptr || now == eurl_) return;
  if (now == ename_)
    model_->SetFocus(Tfslide::Box::ename);
  else if (now == ealt_)
    model_->SetFocus(Tfslide::Box::ealt);
  else if (now == elink_ || elink_->isAncestorOf(now))
    model_->SetFocus(Tfslide::Box::elink);
  else if (now == cblink_ || cblink_->isAncestorOf(now))
    model_->SetFocus(Tfslide::Box::cblink);
}

void TfslideDialog::CentreOnParent() {
  adjustSize();
  if (QWidget* owner = parentWidget()) {
    // Centres the dialog on the owner's top-level window in the same way the Languages dialog
    // does.
    move(owner->window()->geometry().center() - rect().center());
  }
}

}  // namespace glintex::gui
