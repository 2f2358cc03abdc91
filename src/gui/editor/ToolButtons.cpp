#include "gui/editor/ToolButtons.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>
#include <optional>
#include <utility>

#include "editor/tools/Tool.h"
#include "gui/editor/ToolGlyphs.h"

namespace glintex::gui {

namespace {

enum class Kind { Momentary, Group };

using Handler = void (*)(MainForm&);

struct ToolButtonEntry {
  const char* name;
  ToolPicture picture;
  const char* hint;
  Kind kind;
  std::optional<Tool> tool;  // the CurrentTool the group button stands for
  Handler handler;
};

// In the order of the rows, left to right.
const ToolButtonEntry kButtons[] = {
    {"pointerButton", ToolPicture::Pointer, "Pointer", Kind::Group, Tool::Pointer,
     [](MainForm& f) { f.editor.OnPointerClicked(); }},
    {"pencilButton", ToolPicture::Pencil, "Pencil", Kind::Group, Tool::Pencil,
     [](MainForm& f) { f.editor.OnPencilClicked(); }},
    {"undoButton", ToolPicture::Undo, "Undo", Kind::Momentary, std::nullopt,
     [](MainForm& f) { f.editor.OnUndoClicked(f.EditorCtx()); }},
    {"redoButton", ToolPicture::Redo, "Redo", Kind::Momentary, std::nullopt,
     [](MainForm& f) { f.editor.OnRedoClicked(f.EditorCtx()); }},
    {"previewButton", ToolPicture::Preview, "Preview window", Kind::Momentary, std::nullopt,
     [](MainForm& f) { f.OnPreviewClicked(); }},
    {"colorPickerButton", ToolPicture::Picker, "Color picker", Kind::Group, Tool::ColorPicker,
     [](MainForm& f) { f.editor.OnColorPickerClicked(); }},

    {"eraserButton", ToolPicture::Eraser, "Eraser", Kind::Group, Tool::Eraser,
     [](MainForm& f) { f.editor.OnEraserClicked(); }},
    {"lineButton", ToolPicture::Line, "Line", Kind::Group, Tool::Line,
     [](MainForm& f) { f.editor.OnLineClicked(); }},
    {"fillButton", ToolPicture::Bucket, "Fill", Kind::Group, Tool::Fill,
     [](MainForm& f) { f.editor.OnFillClicked(); }},
    {"rectangleButton", ToolPicture::Rectangle, "Rectangle", Kind::Group, Tool::Rectangle,
     [](MainForm& f) { f.editor.OnRectangleClicked(); }},
    {"ellipseButton", ToolPicture::Ellipse, "Ellipse", Kind::Group, Tool::Ellipse,
     [](MainForm& f) { f.editor.OnEllipseClicked(); }},
    {"roundRectButton", ToolPicture::RoundRect, "Rounded rectangle", Kind::Group, Tool::RoundRect,
     [](MainForm& f) { f.editor.OnRoundRectClicked(); }},

    {"flipLeftToRightButton", ToolPicture::FlipHorizontal, "Flip left to right", Kind::Momentary, std::nullopt,
     [](MainForm& f) { f.editor.OnFlipLeftToRightClicked(f.EditorCtx()); }},
    {"flipTopToBottomButton", ToolPicture::FlipVertical, "Flip top to bottom", Kind::Momentary, std::nullopt,
     [](MainForm& f) { f.editor.OnFlipTopToBottomClicked(f.EditorCtx()); }},
    {"mirrorRightButton", ToolPicture::MirrorRight, "Mirror right", Kind::Momentary, std::nullopt,
     [](MainForm& f) { f.editor.OnMirrorRightClicked(f.EditorCtx()); }},
    {"mirrorDownButton", ToolPicture::MirrorDown, "Mirror down", Kind::Momentary, std::nullopt,
     [](MainForm& f) { f.editor.OnMirrorDownClicked(f.EditorCtx()); }},
    {"brightnessButton", ToolPicture::Brightness, "Brightness", Kind::Group, std::nullopt,
     [](MainForm& f) { f.OnBrightnessClicked(); }},
    {"contrastButton", ToolPicture::Contrast, "Contrast", Kind::Group, std::nullopt,
     [](MainForm& f) { f.OnContrastClicked(); }},

    {"textButton", ToolPicture::Text, "Text", Kind::Group, std::nullopt,
     [](MainForm& f) { f.OnTextClicked(); }},
    {"sprayButton", ToolPicture::Spray, "Spray", Kind::Group, Tool::Spray,
     [](MainForm& f) { f.editor.OnSprayClicked(); }},
    {"rgbValuesButton", ToolPicture::Rgb, "RGB values", Kind::Group, std::nullopt,
     [](MainForm& f) { f.OnRgbValuesClicked(); }},
    {"swapColorsButton", ToolPicture::SwapColors, "Swap colors", Kind::Group, std::nullopt,
     [](MainForm& f) { f.OnSwapColorsClicked(); }},
    {"placePictureButton", ToolPicture::PlacePicture, "Place picture", Kind::Group, Tool::PlacePicture,
     [](MainForm& f) { f.editor.OnPlacePictureClicked(f.EditorCtx()); }},
    {"effectsButton", ToolPicture::Effects, "Effects", Kind::Group, std::nullopt,
     [](MainForm& f) { f.OnEffectsClicked(); }},
};

}  // namespace

ToolButtons::ToolButtons(MainForm& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent), form_(form), run_(std::move(run)), group_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("toolButtons"));
  setFixedSize(kColumns * kButton, kRows * kButton);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  int index = 0;
  for (const ToolButtonEntry& entry : kButtons) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(entry.name));
    button->setToolTip(QString::fromLatin1(entry.hint));
    button->setIcon(ToolGlyph(entry.picture));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(kButton, kButton);
    button->setAutoRaise(true);
    if (entry.kind == Kind::Group) {
      button->setCheckable(true);
      group_->addButton(button);
      tools_.push_back({button, entry.tool});
    }
    const Handler handler = entry.handler;
    connect(button, &QToolButton::clicked, this,
            [this, handler] { run_([this, handler] { handler(form_); }); });
    grid->addWidget(button, index / kColumns, index % kColumns);
    ++index;
  }
}

void ToolButtons::Refresh() {
  for (const Pressable& entry : tools_) {
    if (entry.tool == form_.editor.toolButtonDown) {
      entry.button->setChecked(true);
      return;
    }
  }
  // No button stands for the tool: none shows pressed.
  group_->setExclusive(false);
  for (const Pressable& entry : tools_) entry.button->setChecked(false);
  group_->setExclusive(true);
}

}  // namespace glintex::gui
