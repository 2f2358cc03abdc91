/*
 * Builds the editor page and binds it to the core editor: the Advanced group with the palette
 * block and tool buttons on the left, and the pen bar above the canvas panel on the right. The
 * canvas image, the place-picture frame and the colour button are children of the canvas panel, so
 * their positions are in panel coordinates. Mouse, frame and button events are wrapped in run_ and
 * sent to editor handlers. Refresh pushes the editor's state back into every part.
 */
#include "gui/editor/EditorPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "gui/editor/BitmapView.h"
#include "gui/editor/CanvasPanel.h"
#include "gui/widgets/Glyphs.h"
#include "gui/shell/MouseAreaTracker.h"
#include "gui/editor/PaletteBlock.h"
#include "gui/editor/PenBar.h"
#include "gui/editor/PictureFrameView.h"
#include "gui/editor/ToolButtons.h"
#include "gui/editor/ToolCursors.h"

namespace glintex::gui {

namespace {

constexpr int kColorButton = 20;
constexpr int kCornerInset = 2;

// Rect keeps right and bottom edges while QRect keeps width and height; the frame callback below
// converts the other way.
QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

EditorPage::EditorPage(MainForm& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent), form_(form), run_(std::move(run)) {
  setObjectName(QStringLiteral("editorPage"));
  auto* canvasSide = new QVBoxLayout;
  canvasSide->setSpacing(0);
  penBar_ = new PenBar(form_, run_, this);
  canvasSide->addWidget(penBar_);
  canvasSide->addWidget(Canvas(), 1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(Advanced());
  layout->addLayout(canvasSide, 1);
}

QWidget* EditorPage::Advanced() {
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("advancedGroup"));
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
  canvasPanel_ = new CanvasPanel(this);
  // Each resize reports the new size to the core and keeps the colour button in the bottom-right
  // corner.
  connect(canvasPanel_, &CanvasPanel::resized, this, [this](QSize size) {
    ReportPanelSize(size);
    PlaceColorButton();
  });
  connect(canvasPanel_, &CanvasPanel::pressed, this,
          [this] { run_([this] { form_.editor.OnCanvasPanelMouseDown(form_.EditorPageContext()); }); });

  canvas_ = new BitmapView(
      "canvas",
      [this](BitmapView::Phase phase, const CanvasMouse& mouse) {
        // Down, Move and Up each go to their own editor handler, with the page context.
        run_([this, phase, mouse] {
          PictureEditor& editor = form_.editor;
          switch (phase) {
            case BitmapView::Phase::Down:
              editor.OnCanvasMouseDown(form_.EditorPageContext(), mouse);
              break;
            case BitmapView::Phase::Move:
              editor.OnCanvasMouseMove(form_.EditorPageContext(), mouse);
              break;
            case BitmapView::Phase::Up:
              editor.OnCanvasMouseUp(form_.EditorPageContext(), mouse);
              break;
          }
        });
      },
      canvasPanel_);
  MouseAreaTracker::Mark(*canvas_, MouseArea::Canvas);

  pictureFrame_ = new PictureFrameView(
      [this](const QRect& bounds) {
        run_([this, bounds] {
          // Right and bottom are left plus width and top plus height: a frame at (10, 20) sized 30
          // by 40 is stored as left 10, top 20, right 40, bottom 60.
          form_.editor.pictureFrame.bounds = {bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                                        bounds.top() + bounds.height()};
        });
      },
      canvasPanel_);
  // The frame stays hidden until the core's pictureFrame.visible turns it on in Refresh.
  pictureFrame_->hide();

  // Made last, so it lies over the canvas and the frame.
  canvasColorButton_ = new QToolButton(canvasPanel_);
  canvasColorButton_->setObjectName(QStringLiteral("canvasColorButton"));
  canvasColorButton_->setIcon(ColorGlyph());
  canvasColorButton_->setToolTip(QStringLiteral("Canvas color"));
  canvasColorButton_->setAutoRaise(true);
  canvasColorButton_->setFixedSize(kColorButton, kColorButton);
  connect(canvasColorButton_, &QToolButton::clicked, this,
          [this] { run_([this] { form_.editor.OnCanvasColorClicked(form_.EditorPageContext()); }); });
  return canvasPanel_;
}

void EditorPage::Arrange(QSize size) {
  resize(size);
  // A hidden page takes no resize event, so its layout is redone here.
  layout()->setGeometry(rect());
  // After the forced layout the panel has its real size, so the core gets it now rather than at
  // the first resize event.
  ReportPanelSize(canvasPanel_->size());
  PlaceColorButton();
}

void EditorPage::ReportPanelSize(QSize size) {
  form_.editor.panelSize = {size.width(), size.height()};
}

void EditorPage::PlaceColorButton() {
  // For a 600 by 400 panel, the 20-pixel button with an inset of 2 goes to (578, 378).
  canvasColorButton_->move(canvasPanel_->width() - canvasColorButton_->width() - kCornerInset,
                           canvasPanel_->height() - canvasColorButton_->height() - kCornerInset);
}

void EditorPage::Refresh() {
  const PictureEditor& editor = form_.editor;
  palette_->Refresh();
  tools_->Refresh();
  penBar_->Refresh();
  canvasPanel_->SetColor(editor.canvasPanelColor);

  canvas_->Show(editor.DisplayBitmap);
  canvas_->move(editor.canvasPosition.x, editor.canvasPosition.y);
  // canvasCursor_ starts empty, so the first Refresh always sets a cursor; later ones set it only
  // when the editor's cursor changes.
  if (editor.canvasCursor != canvasCursor_) {
    canvasCursor_ = editor.canvasCursor;
    canvas_->setCursor(ToolCursor(editor.canvasCursor));
  }

  // The geometry and picture are pushed only while the frame is visible; a hidden frame keeps its
  // last ones.
  if (editor.pictureFrame.visible) {
    pictureFrame_->setGeometry(ToQRect(editor.pictureFrame.bounds));
    pictureFrame_->ShowPicture(editor.pictureFrame.picture);
  }
  pictureFrame_->setVisible(editor.pictureFrame.visible);
}

}  // namespace glintex::gui
