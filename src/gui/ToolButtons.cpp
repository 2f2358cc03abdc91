/*
 * Builds the editor's grid of tool buttons from the kButtons table and keeps the pressed button in
 * step with the core's current tool. Each entry gives an object name, a picture, a tooltip, a kind
 * and a handler. Momentary buttons only run their handler, while Group buttons are also checkable
 * members of one exclusive QButtonGroup and are listed in tools_ with the tool number they stand
 * for. Every click passes the entry's handler to the runner run_, and Refresh reads
 * editor.toolButtonDown to check the matching button or clear them all.
 */
#include "gui/ToolButtons.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>
#include <utility>

#include "editor/ToolNumbers.h"
#include "gui/ToolGlyphs.h"

namespace glintex::gui {

namespace {

// Momentary buttons act once per click; Group buttons stay pressed, and only one of the group
// shows down at a time.
enum class Kind { Momentary, Group };

using Handler = void (*)(Tmainform&);

// One row of kButtons; the handler is a plain function pointer, so each lambda in the table must
// capture nothing.
struct ToolButtonEntry {
  const char* name;
  ToolPicture picture;
  const char* hint;
  Kind kind;
  int tool;         // the CurrentTool the group button stands for, 0 for none
  Handler handler;
};

// In the order of the rows, left to right.
const ToolButtonEntry kButtons[] = {
    {"sb20", ToolPicture::Pointer, "Pointer", Kind::Group, kToolPointer,
     [](Tmainform& f) { f.editor.sb20Click(); }},
    {"SpeedButton16", ToolPicture::Pencil, "Pencil", Kind::Group, kToolPencil,
     [](Tmainform& f) { f.editor.SpeedButton16Click(); }},
    {"SpeedButton24", ToolPicture::Undo, "Undo", Kind::Momentary, 0,
     [](Tmainform& f) { f.editor.SpeedButton24Click(f.EditorCtx()); }},
    {"SpeedButton23", ToolPicture::Redo, "Redo", Kind::Momentary, 0,
     [](Tmainform& f) { f.editor.SpeedButton23Click(f.EditorCtx()); }},
    {"SpeedButton17", ToolPicture::Preview, "Preview window", Kind::Momentary, 0,
     [](Tmainform& f) { f.SpeedButton17Click(); }},
    {"SpeedButton19", ToolPicture::Picker, "Color picker", Kind::Group, kToolColorPicker,
     [](Tmainform& f) { f.editor.SpeedButton19Click(); }},

    {"SBRADIRKA", ToolPicture::Eraser, "Eraser", Kind::Group, kToolEraser,
     [](Tmainform& f) { f.editor.SBRADIRKAClick(); }},
    {"LineButton", ToolPicture::Line, "Line", Kind::Group, kToolLine,
     [](Tmainform& f) { f.editor.LineButtonClick(); }},
    {"SpeedButton15", ToolPicture::Bucket, "Fill", Kind::Group, kToolFill,
     [](Tmainform& f) { f.editor.SpeedButton15Click(); }},
    {"RectangleButton", ToolPicture::Rectangle, "Rectangle", Kind::Group, kToolRectangle,
     [](Tmainform& f) { f.editor.RectangleButtonClick(); }},
    {"EllipseButton", ToolPicture::Ellipse, "Ellipse", Kind::Group, kToolEllipse,
     [](Tmainform& f) { f.editor.EllipseButtonClick(); }},
    {"RoundRectButton", ToolPicture::RoundRect, "Rounded rectangle", Kind::Group, kToolRoundRect,
     [](Tmainform& f) { f.editor.RoundRectButtonClick(); }},

    {"SpeedButton26", ToolPicture::FlipHorizontal, "Flip left to right", Kind::Momentary, 0,
     [](Tmainform& f) { f.editor.SpeedButton26Click(f.EditorCtx()); }},
    {"SpeedButton18", ToolPicture::FlipVertical, "Flip top to bottom", Kind::Momentary, 0,
     [](Tmainform& f) { f.editor.SpeedButton18Click(f.EditorCtx()); }},
    {"SpeedButton30", ToolPicture::MirrorRight, "Mirror right", Kind::Momentary, 0,
     [](Tmainform& f) { f.editor.SpeedButton30Click(f.EditorCtx()); }},
    {"SpeedButton22", ToolPicture::MirrorDown, "Mirror down", Kind::Momentary, 0,
     [](Tmainform& f) { f.editor.SpeedButton22Click(f.EditorCtx()); }},
    {"SpeedButton27", ToolPicture::Brightness, "Brightness", Kind::Group, 0,
     [](Tmainform& f) { f.SpeedButton27Click(); }},
    {"SpeedButton28", ToolPicture::Contrast, "Contrast", Kind::Group, 0,
     [](Tmainform& f) { f.SpeedButton28Click(); }},

    {"sbtext", ToolPicture::Text, "Text", Kind::Group, 0,
     [](Tmainform& f) { f.sbtextClick(); }},
    {"SpeedButton20", ToolPicture::Spray, "Spray", Kind::Group, kToolSpray,
     [](Tmainform& f) { f.editor.SpeedButton20Click(); }},
    {"SpeedButton25", ToolPicture::Rgb, "RGB values", Kind::Group, 0,
     [](Tmainform& f) { f.SpeedButton25Click(); }},
    {"SpeedButton29", ToolPicture::SwapColors, "Swap colors", Kind::Group, 0,
     [](Tmainform& f) { f.SpeedButton29Click(); }},
    {"sb17", ToolPicture::PlacePicture, "Place picture", Kind::Group, kToolPlacePicture,
     [](Tmainform& f) { f.editor.sb17Click(f.EditorCtx()); }},
    {"SpeedButton21", ToolPicture::Effects, "Effects", Kind::Group, kToolEffectsOpen,
     [](Tmainform& f) { f.SpeedButton21Click(); }},
};

// The group button that shows `tool` as down; the effects window's closing
// number belongs to its button too.
int ShownTool(int tool) { return tool == kToolEffectsClosing ? kToolEffectsOpen : tool; }

}  // namespace

ToolButtons::ToolButtons(Tmainform& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent), form_(form), run_(std::move(run)), group_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("toolbuttons"));
  // The widget is fixed to the whole grid, kColumns by kRows buttons of kButton pixels each, with
  // no margins or spacing.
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
    // Group entries with tool 0, such as Brightness or Text, join the group and can be pressed by
    // a click, but Refresh never shows them down; it clears them with the rest when no tool
    // matches.
    if (entry.kind == Kind::Group) {
      button->setCheckable(true);
      group_->addButton(button);
      tools_.push_back({button, entry.tool});
    }
    // Copied into a local so the lambda captures the pointer by value rather than a reference to
    // the loop's entry.
    const Handler handler = entry.handler;
    connect(button, &QToolButton::clicked, this,
            [this, handler] { run_([this, handler] { handler(form_); }); });
    // Buttons fill the grid row by row: entry index i goes to row i / kColumns and column i %
    // kColumns.
    grid->addWidget(button, index / kColumns, index % kColumns);
    ++index;
  }
}

void ToolButtons::Refresh() {
  // The effects window's closing number is mapped to its open number, so SpeedButton21 stays down
  // while that window closes.
  const int shown = ShownTool(form_.editor.toolButtonDown);
  for (const Pressable& entry : tools_) {
    // Tool 0 never matches, even when toolButtonDown is 0; checking a button in the exclusive
    // group unchecks whichever was down before.
    if (entry.tool != 0 && entry.tool == shown) {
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
