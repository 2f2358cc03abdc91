/*
 * Builds the editor page and routes every mouse and click event into form_.editor through run_,
 * the window's handler runner. State returns only through Refresh, which reads the palette, tools,
 * top bar, canvas colour, display bitmap, canvas position, cursor and place-picture frame. The
 * panel size goes the other way: each resize of the canvas panel, and each call to Arrange, writes
 * editor.panelSize and moves the colour button back into its corner.
 */
#include "gui/EditorPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "gui/BitmapView.h"
#include "gui/CanvasPanel.h"
#include "gui/Glyphs.h"
#include "gui/HintTracker.h"
#include "gui/PaletteBlock.h"
#include "gui/PenBar.h"
#include "gui/PictureFrameView.h"
#include "gui/ToolButtons.h"
#include "gui/ToolCursors.h"

namespace glintex::gui {

namespace {

constexpr int kColorButton = 20;
constexpr int kCornerInset = 2;

// Builds the QRect from left, top, Width() and Height().
QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

EditorPage::EditorPage(Tmainform& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent), form_(form), run_(std::move(run)) {
  setObjectName(QStringLiteral("Main"));
  auto* canvasSide = new QVBoxLayout;
  canvasSide->setSpacing(0);
  Panel1_ = new PenBar(form_, run_, this);
  canvasSide->addWidget(Panel1_);
  canvasSide->addWidget(Canvas(), 1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(Advanced());
  layout->addLayout(canvasSide, 1);
}

QWidget* EditorPage::Advanced() {
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("advanced"));
  group->setTitle(QStringLiteral(" Advanced "));
  group->setFixedWidth(kGroupWidth);
  palette_ = new PaletteBlock(form_, run_, group);
  tools_ = new ToolButtons(form_, run_, group);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(0, 0, 0, 4);
  layout->setSpacing(6);
  layout->addWidget(palette_, 0, Qt::AlignHCenter);
  layout->addWidget(tools_, 0, Qt::AlignHCenter);
  layout->addStretch();
  return group;
}

QWidget* EditorPage::Canvas() {
  panelslika_ = new CanvasPanel(this);
  // Both steps are needed on each resize: the core learns the new size, and the colour button,
  // which no layout places, follows the panel's corner.
  connect(panelslika_, &CanvasPanel::resized, this, [this](QSize size) {
    ReportPanelSize(size);
    PlaceColorButton();
  });
  connect(panelslika_, &CanvasPanel::pressed, this,
          [this] { run_([this] { form_.editor.panelslikaMouseDown(form_.EditorCtx()); }); });

  ati_ = new BitmapView(
      "ati",
      [this](BitmapView::Phase phase, const CanvasMouse& mouse) {
        // One callback serves all three mouse phases. The switch hands each phase to the matching
        // editor handler with a fresh EditorCtx.
        run_([this, phase, mouse] {
          PictureEditor& editor = form_.editor;
          switch (phase) {
            case BitmapView::Phase::Down:
              editor.atiMouseDown(form_.EditorCtx(), mouse);
              break;
            case BitmapView::Phase::Move:
              editor.atiMouseMove(form_.EditorCtx(), mouse);
              break;
            case BitmapView::Phase::Up:
              editor.atiMouseUp(form_.EditorCtx(), mouse);
              break;
          }
        });
      },
      panelslika_);
  HintTracker::SetHint(*ati_, kHintCanvas);

  premik_ = new PictureFrameView(
      [this](const QRect& bounds) {
        run_([this, bounds] {
          // The frame's bounds are stored as left, top, left+width and top+height, so QRect(10,
          // 20, 100, 50) becomes {10, 20, 110, 70}.
          form_.editor.premik.bounds = {bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                                        bounds.top() + bounds.height()};
        });
      },
      panelslika_);
  // The frame starts hidden and appears only when Refresh sees premik.visible.
  premik_->hide();

  // Made last, so it lies over the canvas and the frame.
  MTati_ = new QToolButton(panelslika_);
  MTati_->setObjectName(QStringLiteral("MTati"));
  MTati_->setIcon(ColorGlyph());
  MTati_->setToolTip(QStringLiteral("Canvas color"));
  MTati_->setAutoRaise(true);
  MTati_->setFixedSize(kColorButton, kColorButton);
  connect(MTati_, &QToolButton::clicked, this,
          [this] { run_([this] { form_.editor.MTatiClick(form_.EditorCtx()); }); });
  return panelslika_;
}

void EditorPage::Arrange(QSize size) {
  resize(size);
  // A hidden page takes no resize event, so its layout is redone here.
  layout()->setGeometry(rect());
  // The panel's size is read only after the layout above has placed it.
  ReportPanelSize(panelslika_->size());
  PlaceColorButton();
}

void EditorPage::ReportPanelSize(QSize size) {
  form_.editor.panelSize = {size.width(), size.height()};
}

void EditorPage::PlaceColorButton() {
  // For example, a 400x300 panel with the 20-pixel button puts the button at (378, 278).
  MTati_->move(panelslika_->width() - MTati_->width() - kCornerInset,
               panelslika_->height() - MTati_->height() - kCornerInset);
}

void EditorPage::Refresh() {
  const PictureEditor& editor = form_.editor;
  palette_->Refresh();
  tools_->Refresh();
  Panel1_->Refresh();
  panelslika_->SetColor(editor.panelslikaColor);

  ati_->Show(editor.DisplayBitmap);
  ati_->move(editor.atiPosition.x, editor.atiPosition.y);
  // The cursor is replaced only when its number changes. atiCursor_ starts at -1, so the first
  // Refresh always sets it.
  if (editor.atiCursor != atiCursor_) {
    atiCursor_ = editor.atiCursor;
    ati_->setCursor(ToolCursor(atiCursor_));
  }

  // Geometry and picture are updated only while the frame is visible, so a hidden frame keeps the
  // last ones it was given.
  if (editor.premik.visible) {
    premik_->setGeometry(ToQRect(editor.premik.bounds));
    premik_->ShowPicture(editor.premik.picture);
  }
  premik_->setVisible(editor.premik.visible);
}

}  // namespace glintex::gui
