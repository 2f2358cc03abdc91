/*
 * Builds an always-on-top modal tool window that mirrors the core EffectsDialog model: a
 * transparency box, a fixed-height effects list, a strength bar with its value label, undo and
 * redo buttons, Close and Apply. Light changes (transparency, selection, strength) go straight to
 * the model, while Apply, undo, redo and close go through Forward, which runs the handler, redraws
 * the main window and rereads the model into the widgets. ShowModel writes with the widgets'
 * signals blocked, so a refresh never calls the model back. RunModal rebinds the model and blocks
 * in exec(); it, reject and closeEvent each call OnClose only while IsOpen reports the model open.
 */
#include "gui/editor/dialogs/EffectsDialogWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "effects/EffectList.h"
#include "gui/port/HandlerCall.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/editor/ToolGlyphs.h"
#include "gui/port/WindowTexts.h"
#include "gui/port/TitleRoom.h"

namespace glintex::gui {

namespace {

// Fixed width of the effects list in pixels; its height is computed from its rows.
constexpr int kListWidth = 150;
// Side in pixels of the square undo and redo buttons.
constexpr int kPictureButton = 28;

}  // namespace

// The model starts as the form's effects model, so ShowModel in this constructor has something to
// show before RunModal ever rebinds it.
EffectsDialogWindow::EffectsDialogWindow(MainForm& form, QtUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form_(form),
      ui_(ui),
      model_(&form.editorDialogs.effectsDialog),
      transparentCheck_(Named(new QCheckBox(this), "transparentCheck")),
      effectList_(Named(new QListWidget(this), "effectList")),
      strengthBar_(Named(new QSlider(Qt::Horizontal, this), "strengthBar")),
      strengthValue_(Named(new QLabel(this), "strengthValueLabel")),
      undo_(Named(new QToolButton(this), "undoButton")),
      redo_(Named(new QToolButton(this), "redoButton")),
      close_(Named(new QPushButton(this), "closeButton")),
      apply_(Named(new QPushButton(this), "applyButton")) {
  setObjectName(QStringLiteral("EffectsDialog"));
  // Modal so the editor underneath takes no input while the window is up.
  setModal(true);

  for (const std::string& entry : model_->effectNames()) {
    effectList_->addItem(QString::fromStdString(entry));
  }
  effectList_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tall enough for every entry: the list never scrolls.
  effectList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Height is one row's hint times the row count plus the frame on both sides; with 18-pixel rows,
  // 10 effects and a 1-pixel frame that is 18 * 10 + 2 = 182.
  effectList_->setFixedSize(kListWidth, effectList_->sizeHintForRow(0) * effectList_->count() +
                                          2 * effectList_->frameWidth());
  strengthBar_->setRange(effects::kEffectStrengthMin, effects::kEffectStrengthMax);
  strengthBar_->setTickPosition(QSlider::TicksBothSides);
  // A tick at every step, and with a page step of 1 a click on the track moves the bar by a single
  // unit.
  strengthBar_->setTickInterval(1);
  strengthBar_->setPageStep(1);
  // The caption's text comes from the language; this is its English.
  auto* strengthLabel = Named(new QLabel(QStringLiteral("Strength"), this), "strengthLabel");
  // As buddy, the caption's mnemonic key moves focus to the bar.
  strengthLabel->setBuddy(strengthBar_);
  strengthValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
  // The window takes the layout's size hint and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(transparentCheck_);
  layout->addWidget(effectList_);
  // The caption at the left and the value at the right above the bar.
  auto* strength = new QHBoxLayout;
  strength->addWidget(strengthLabel);
  strength->addStretch();
  strength->addWidget(strengthValue_);
  layout->addLayout(strength);
  layout->addWidget(strengthBar_);
  layout->addLayout(history);
  layout->addLayout(buttons);

  // Transparency changes only the window's opacity, so it skips Forward: no main-window redraw and
  // no ShowModel.
  connect(transparentCheck_, &QCheckBox::clicked, this, [this](bool checked) {
    model_->OnTransparentClicked(checked);
    ShowTranslucency();
  });
  // A selection change reaches the model directly; the widgets are not reread afterwards.
  connect(effectList_, &QListWidget::currentRowChanged, this,
          [this](int row) { model_->OnEffectSelected(row); });
  // Only the value label is refreshed here; the bar already shows the position.
  connect(strengthBar_, &QSlider::valueChanged, this, [this](int position) {
    model_->SetStrength(position);
    strengthValue_->setText(QString::fromStdString(model_->strengthText()));
  });
  // Apply, undo and redo go through Forward so the canvas is redrawn and the widgets pick up
  // whatever the handler changed in the model.
  connect(apply_, &QPushButton::clicked, this, [this] { Forward([this] { model_->OnApplyClicked(); }); });
  connect(undo_, &QToolButton::clicked, this,
          [this] { Forward([this] { model_->OnUndoClicked(); }); });
  connect(redo_, &QToolButton::clicked, this,
          [this] { Forward([this] { model_->OnRedoClicked(); }); });
  // The keys of every image program, through the same buttons.
  const auto shortcut = [this](const char* keys, QToolButton* button) {
    // Each shortcut clicks its button, so keys and mouse take exactly the same path; Ctrl+Y and
    // Ctrl+Shift+Z both trigger redo.
    connect(new QShortcut(QKeySequence(QString::fromLatin1(keys)), this), &QShortcut::activated,
            button, &QToolButton::click);
  };
  shortcut("Ctrl+Z", undo_);
  shortcut("Ctrl+Shift+Z", redo_);
  shortcut("Ctrl+Y", redo_);
  // accept() hides the window without going through reject or closeEvent, so Close calls the model
  // itself, and only while it is still open.
  connect(close_, &QPushButton::clicked, this, [this] {
    if (model_->IsOpen()) Forward([this] { model_->OnCloseClicked(); });
    accept();
  });

  // Widgets, opacity and texts are filled in before the first showing.
  ShowModel();
  ShowTranslucency();
  ApplyLanguage();
  KeepTitleWhole(*this);
}

// Looks up this window's texts under the key "EffectsDialog" in the form's current language texts.
void EffectsDialogWindow::ApplyLanguage() { ApplyTexts(*this, "EffectsDialog", form_.texts); }

void EffectsDialogWindow::RunModal(DialogModel& model) {
  // Registered for the EffectsDialog kind only.
  model_ = &static_cast<EffectsDialog&>(model);
  ShowModel();
  ShowTranslucency();
  // Blocks until the window is hidden by Close, Esc or the title-bar close button.
  exec();
  // However the window went away, the model closes.
  if (model_->IsOpen()) Forward([this] { model_->OnClose(); });
}

void EffectsDialogWindow::reject() {
  // Reached by Esc; the model closes first, and then the dialog hides.
  if (model_->IsOpen()) Forward([this] { model_->OnClose(); });
  QDialog::reject();
}

void EffectsDialogWindow::closeEvent(QCloseEvent* event) {
  // Reached by the title-bar close button.
  if (model_->IsOpen()) Forward([this] { model_->OnClose(); });
  QDialog::closeEvent(event);
}

// The order matters: the handler runs first, then the main window redraws, then ShowModel, so the
// widgets show the state the handler left behind.
void EffectsDialogWindow::Forward(const std::function<void()>& handler) {
  CallHandler(ui_, handler);
  ui_.Redraw();
  ShowModel();
}

// The blockers last to the end of the method, so none of the setters below reach the connected
// lambdas.
void EffectsDialogWindow::ShowModel() {
  const QSignalBlocker quietCheck(transparentCheck_);
  const QSignalBlocker quietList(effectList_);
  const QSignalBlocker quietBar(strengthBar_);
  transparentCheck_->setChecked(model_->transparentChecked);
  effectList_->setCurrentRow(model_->selectedEffect());
  // A negative selection means none is chosen; the selection highlight is cleared explicitly as
  // well.
  if (model_->selectedEffect() < 0) effectList_->clearSelection();
  strengthBar_->setValue(model_->strength());
  strengthValue_->setText(QString::fromStdString(model_->strengthText()));
}

void EffectsDialogWindow::ShowTranslucency() {
  const bool translucent = model_->AlphaBlend();
  // The alpha constant is on a 0..255 scale; dividing by 255.0 maps it to Qt's 0..1 opacity.
  setWindowOpacity(translucent ? ModalDialog::kAlphaBlendValue / 255.0 : 1.0);
}

}  // namespace glintex::gui
