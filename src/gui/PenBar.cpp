/*
 * Builds the pen bar and ties each control to one handler of the core's editor, with every call
 * going through the window's runner. The slider reports pen sizes from 1 to 10. The four picture
 * buttons are checkable and paired into two exclusive groups. Refresh() reads PenSize, ShapeBrush
 * and sbvseDown back from the editor and sets the controls to match.
 */
#include "gui/PenBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <utility>

namespace glintex::gui {

namespace {

constexpr int kButton = 27;
constexpr int kSliderWidth = 130;
constexpr int kReadOutWidth = 32;
constexpr int kMinPen = 1;
constexpr int kMaxPen = 10;

}  // namespace

PenBar::PenBar(Tmainform& form, HandlerRunner run, QWidget* parent)
    : QFrame(parent), form_(form), run_(std::move(run)) {
  setObjectName(QStringLiteral("Panel1"));
  setFixedHeight(kHeight);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);

  auto* l36 = new QLabel(this);
  l36->setObjectName(QStringLiteral("l36"));
  tbr_ = new QSlider(Qt::Horizontal, this);
  tbr_->setObjectName(QStringLiteral("tbr"));
  tbr_->setRange(kMinPen, kMaxPen);
  // A page step of 1 makes a click beside the handle move the pen size by one unit, the same as an
  // arrow key.
  tbr_->setPageStep(1);
  tbr_->setTickPosition(QSlider::TicksBelow);
  tbr_->setFixedWidth(kSliderWidth);
  tbr_->setToolTip(QStringLiteral("Pen size"));
  connect(tbr_, &QSlider::valueChanged, this,
          [this](int value) { run_([this, value] { form_.editor.tbrChange(value); }); });
  PenSize_ = new QLineEdit(this);
  PenSize_->setObjectName(QStringLiteral("PenSize"));
  PenSize_->setReadOnly(true);
  PenSize_->setFocusPolicy(Qt::NoFocus);  // Ctrl+C and Ctrl+V stay with the Edit menu
  PenSize_->setFixedWidth(kReadOutWidth);
  PenSize_->setAlignment(Qt::AlignCenter);

  ClearBrush_ = Choice("ClearBrush", "Shapes: outline only", ToolPicture::ClearBrush,
                       &PictureEditor::ClearBrushClick);
  SolidBrush_ = Choice("SolidBrush", "Shapes: filled", ToolPicture::SolidBrush,
                       &PictureEditor::SolidBrushClick);
  sbprek_ = Choice("sbprek", "Thin outline while dragging", ToolPicture::ThinOutline,
                   &PictureEditor::sbprekClick);
  sbvse_ = Choice("sbvse", "Pen-wide outline while dragging", ToolPicture::PenOutline,
                  &PictureEditor::sbvseClick);
  // Each pair gets its own QButtonGroup, which is exclusive by default, so checking one button
  // unchecks only its partner and the brush and outline choices stay independent of each other.
  for (auto [a, b] : {std::pair{ClearBrush_, SolidBrush_}, std::pair{sbprek_, sbvse_}}) {
    auto* group = new QButtonGroup(this);
    group->addButton(a);
    group->addButton(b);
  }

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->setSpacing(4);
  layout->addWidget(l36);
  layout->addWidget(tbr_);
  layout->addWidget(PenSize_);
  layout->addSpacing(16);
  layout->addWidget(ClearBrush_);
  layout->addWidget(SolidBrush_);
  layout->addSpacing(16);
  layout->addWidget(sbprek_);
  layout->addWidget(sbvse_);
  layout->addStretch();
}

QToolButton* PenBar::Choice(const char* name, const char* hint, ToolPicture picture,
                            void (PictureEditor::*click)()) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromLatin1(hint));
  button->setIcon(ToolGlyph(picture));
  button->setIconSize(QSize(20, 20));
  button->setFixedSize(kButton, kButton);
  button->setCheckable(true);
  button->setAutoRaise(true);
  // clicked comes only from the user and not from setChecked, so Refresh() can check these buttons
  // without running a handler; the member pointer picks which editor handler runs.
  connect(button, &QToolButton::clicked, this,
          [this, click] { run_([this, click] { (form_.editor.*click)(); }); });
  return button;
}

void PenBar::Refresh() {
  const PictureEditor& editor = form_.editor;
  {
    // Without the blocker, showing the editor's pen size would emit valueChanged and call
    // tbrChange with the value the editor already holds.
    const QSignalBlocker quiet(tbr_);
    tbr_->setValue(editor.PenSize);
  }
  // The read-out takes its text from the editor rather than from the slider, so it matches the
  // core even when the slider's signal is blocked.
  PenSize_->setText(QString::number(editor.PenSize));
  (editor.ShapeBrush == 0 ? SolidBrush_ : ClearBrush_)->setChecked(true);
  (editor.sbvseDown ? sbvse_ : sbprek_)->setChecked(true);
}

}  // namespace glintex::gui
