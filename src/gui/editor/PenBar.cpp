/*
 * Builds the horizontal pen bar from a pen-size slider with a read-only read-out and two pairs of
 * checkable tool buttons, packed to the left by a QHBoxLayout. Slider moves and button clicks
 * become lambdas that call PictureEditor handlers on form_.editor and go through run_. Refresh
 * copies PenSize, ShapeBrush and penWideOutline back into the controls; the read-out is written
 * only there, never from the slider signal.
 */
#include "gui/editor/PenBar.h"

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

PenBar::PenBar(MainForm& form, HandlerRunner run, QWidget* parent)
    : QFrame(parent), form_(form), run_(std::move(run)) {
  setObjectName(QStringLiteral("penBar"));
  setFixedHeight(kHeight);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);

  auto* penSizeLabel = new QLabel(this);
  penSizeLabel->setObjectName(QStringLiteral("penSizeLabel"));
  penSizeSlider_ = new QSlider(Qt::Horizontal, this);
  penSizeSlider_->setObjectName(QStringLiteral("penSizeSlider"));
  // Pen sizes run from 1 to 10 inclusive.
  penSizeSlider_->setRange(kMinPen, kMaxPen);
  // A click on the groove changes the size by one step, like the arrow keys.
  penSizeSlider_->setPageStep(1);
  penSizeSlider_->setTickPosition(QSlider::TicksBelow);
  penSizeSlider_->setFixedWidth(kSliderWidth);
  penSizeSlider_->setToolTip(QStringLiteral("Pen size"));
  connect(penSizeSlider_, &QSlider::valueChanged, this,
          [this](int value) { run_([this, value] { form_.editor.OnPenSizeChange(value); }); });
  penSizeEdit_ = new QLineEdit(this);
  penSizeEdit_->setObjectName(QStringLiteral("penSizeEdit"));
  penSizeEdit_->setReadOnly(true);
  penSizeEdit_->setFocusPolicy(Qt::NoFocus);  // Ctrl+C and Ctrl+V stay with the Edit menu
  penSizeEdit_->setFixedWidth(kReadOutWidth);
  penSizeEdit_->setAlignment(Qt::AlignCenter);

  clearBrushButton_ = Choice("clearBrushButton", "Shapes: outline only", ToolPicture::ClearBrush,
                             &PictureEditor::OnClearBrushClicked);
  solidBrushButton_ = Choice("solidBrushButton", "Shapes: filled", ToolPicture::SolidBrush,
                             &PictureEditor::OnSolidBrushClicked);
  thinOutlineButton_ = Choice("thinOutlineButton", "Thin outline while dragging",
                              ToolPicture::ThinOutline, &PictureEditor::OnThinOutlineClicked);
  penWideOutlineButton_ =
      Choice("penWideOutlineButton", "Pen-wide outline while dragging", ToolPicture::PenOutline,
             &PictureEditor::OnPenWideOutlineClicked);
  // A QButtonGroup is exclusive by default, so checking one button unchecks its partner; the brush
  // pair and the outline pair sit in separate groups and never affect each other.
  for (auto [a, b] : {std::pair{clearBrushButton_, solidBrushButton_}, std::pair{thinOutlineButton_, penWideOutlineButton_}}) {
    auto* group = new QButtonGroup(this);
    group->addButton(a);
    group->addButton(b);
  }

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->setSpacing(4);
  layout->addWidget(penSizeLabel);
  layout->addWidget(penSizeSlider_);
  layout->addWidget(penSizeEdit_);
  layout->addSpacing(16);
  layout->addWidget(clearBrushButton_);
  layout->addWidget(solidBrushButton_);
  layout->addSpacing(16);
  layout->addWidget(thinOutlineButton_);
  layout->addWidget(penWideOutlineButton_);
  // Keeps the controls packed at the left edge as the bar widens.
  layout->addStretch();
}

// Makes one checkable, auto-raised button with its name, tooltip and icon; the member pointer
// click is applied to form_.editor only inside the lambda given to run_, so one lambda shape
// serves all four buttons.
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
  connect(button, &QToolButton::clicked, this,
          [this, click] { run_([this, click] { (form_.editor.*click)(); }); });
  return button;
}

void PenBar::Refresh() {
  const PictureEditor& editor = form_.editor;
  {
    // Without blocking, setValue would fire valueChanged and resend the editor's own pen size to
    // OnPenSizeChange.
    const QSignalBlocker quiet(penSizeSlider_);
    penSizeSlider_->setValue(editor.PenSize);
  }
  // Each of the next two lines checks one button and its exclusive group clears the partner; any
  // ShapeBrush other than Solid checks clearBrushButton_, while Solid checks solidBrushButton_ and
  // unchecks clearBrushButton_.
  penSizeEdit_->setText(QString::number(editor.PenSize));
  (editor.ShapeBrush == BrushStyle::Solid ? solidBrushButton_ : clearBrushButton_)->setChecked(true);
  (editor.penWideOutline ? penWideOutlineButton_ : thinOutlineButton_)->setChecked(true);
}

}  // namespace glintex::gui
