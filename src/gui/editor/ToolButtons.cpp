/*
 * Builds a fixed-size grid of tool buttons from kCells and appends at the end any tool-table tool
 * the grid leaves out. A cell is either a Tool, whose name, hint and icon come from its tool-table
 * entry, or an OtherButton that carries its own. Tool buttons and Group-kind buttons are
 * checkable, share one exclusive QButtonGroup and are recorded in tools_, which Refresh scans to
 * show the pressed tool; Momentary buttons stay out of both. Every click hands the button's
 * handler to run_.
 */
#include "gui/editor/ToolButtons.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "editor/tools/ToolTable.h"
#include "gui/editor/ToolGlyphs.h"
#include "lang/BuiltInTexts.h"

namespace glintex::gui {

namespace {

// Momentary buttons stay plain push buttons; Group buttons become checkable and join the exclusive
// group alongside the tools.
enum class Kind { Momentary, Group };

using Handler = void (*)(MainForm&);

// A button that is no canvas tool: momentary, or one of the group whose
// handler shows a dialog.
struct OtherButton {
  const char* name;
  ToolPicture picture;
  const char* hint;
  // Decides in the constructor whether the button joins the group.
  Kind kind;
  // A plain function pointer, so only capture-free lambdas fit the table.
  Handler handler;
};

// A canvas tool's button takes its name, picture and hint from the tool table.
using Cell = std::variant<Tool, OtherButton>;

// The grid, row by row, left to right.
const Cell kCells[] = {
    Tool::Pointer,
    Tool::Pencil,
    OtherButton{"undoButton", ToolPicture::Undo, "Undo", Kind::Momentary,
                [](MainForm& f) { f.editor.OnUndoClicked(f.EditorPageContext()); }},
    OtherButton{"redoButton", ToolPicture::Redo, "Redo", Kind::Momentary,
                [](MainForm& f) { f.editor.OnRedoClicked(f.EditorPageContext()); }},
    OtherButton{"previewButton", ToolPicture::Preview, "Preview window", Kind::Momentary,
                [](MainForm& f) { f.OnPreviewClicked(); }},
    Tool::ColorPicker,

    Tool::Eraser,
    Tool::Line,
    Tool::Fill,
    Tool::Rectangle,
    Tool::Ellipse,
    Tool::RoundRect,

    OtherButton{"flipLeftToRightButton", ToolPicture::FlipHorizontal, "Flip left to right", Kind::Momentary,
                [](MainForm& f) { f.editor.OnFlipLeftToRightClicked(f.EditorPageContext()); }},
    OtherButton{"flipTopToBottomButton", ToolPicture::FlipVertical, "Flip top to bottom", Kind::Momentary,
                [](MainForm& f) { f.editor.OnFlipTopToBottomClicked(f.EditorPageContext()); }},
    OtherButton{"mirrorRightButton", ToolPicture::MirrorRight, "Mirror right", Kind::Momentary,
                [](MainForm& f) { f.editor.OnMirrorRightClicked(f.EditorPageContext()); }},
    OtherButton{"mirrorDownButton", ToolPicture::MirrorDown, "Mirror down", Kind::Momentary,
                [](MainForm& f) { f.editor.OnMirrorDownClicked(f.EditorPageContext()); }},
    OtherButton{"brightnessButton", ToolPicture::Brightness, "Brightness", Kind::Group,
                [](MainForm& f) { f.OnBrightnessClicked(); }},
    OtherButton{"contrastButton", ToolPicture::Contrast, "Contrast", Kind::Group,
                [](MainForm& f) { f.OnContrastClicked(); }},

    OtherButton{"textButton", ToolPicture::Text, "Text", Kind::Group,
                [](MainForm& f) { f.OnTextClicked(); }},
    Tool::Spray,
    OtherButton{"rgbValuesButton", ToolPicture::Rgb, "RGB values", Kind::Group,
                [](MainForm& f) { f.OnRgbValuesClicked(); }},
    OtherButton{"swapColorsButton", ToolPicture::SwapColors, "Swap colors", Kind::Group,
                [](MainForm& f) { f.OnSwapColorsClicked(); }},
    Tool::PlacePicture,
    OtherButton{"effectsButton", ToolPicture::Effects, "Effects", Kind::Group,
                [](MainForm& f) { f.OnEffectsClicked(); }},
};

// A tool's hint as the built-in texts have it; the language files replace it
// by the button's name like every other hint.
QString BuiltInHint(std::string_view key) {
  // Lower-cases the key for the lookup, passing each char through unsigned char so std::tolower
  // never sees a negative value; a key Fill looks up {"tools", "fill"}.
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto& texts = BuiltInTextsByName();
  const auto text = texts.find({"tools", lower});
  // An unknown key yields an empty string, so the button gets no tooltip.
  if (text == texts.end()) return {};
  return QString::fromUtf8(text->second.data(), static_cast<qsizetype>(text->second.size()));
}

// The grid's cells, then any tool of the tool table the grid leaves out.
std::vector<Cell> Cells() {
  std::vector<Cell> cells(std::begin(kCells), std::end(kCells));
  for (const ToolEntry& entry : ToolTable()) {
    // The entry counts as placed when any Tool cell already equals its tool; OtherButton cells
    // never match.
    const bool placed = std::any_of(cells.begin(), cells.end(), [&entry](const Cell& cell) {
      const Tool* tool = std::get_if<Tool>(&cell);
      return tool != nullptr && *tool == entry.tool;
    });
    // Appended in tool-table order, after the last cell of kCells.
    if (!placed) cells.emplace_back(entry.tool);
  }
  return cells;
}

}  // namespace

ToolButtons::ToolButtons(MainForm& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent), form_(form), run_(std::move(run)), group_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("toolButtons"));
  const std::vector<Cell> cells = Cells();
  // Ceiling division: 25 cells in 6 columns give (25 + 5) / 6 = 5 rows, the last one partly empty.
  const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
  setFixedSize(kColumns * kButton, rows * kButton);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  // Fills the grid row by row: cell index 7 in 6 columns lands in row 1, column 1.
  int index = 0;
  for (const Cell& cell : cells) {
    auto* button = new QToolButton(this);
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(kButton, kButton);
    button->setAutoRaise(true);
    std::function<void()> handler;
    if (const Tool* tool = std::get_if<Tool>(&cell)) {
      const ToolEntry& entry = EntryOf(*tool);
      button->setObjectName(QString::fromLatin1(entry.controlName.data(),
                                                static_cast<qsizetype>(entry.controlName.size())));
      button->setToolTip(BuiltInHint(entry.hintKey));
      button->setIcon(ToolGlyph(entry.glyph));
      AddToGroup(button, *tool);
      // The tool is copied into the lambda, so each button keeps its own.
      handler = [this, t = *tool] { form_.editor.OnToolClicked(form_.EditorPageContext(), t); };
    } else {
      const OtherButton& other = std::get<OtherButton>(cell);
      button->setObjectName(QString::fromLatin1(other.name));
      button->setToolTip(QString::fromLatin1(other.hint));
      button->setIcon(ToolGlyph(other.picture));
      // Group buttons join with no tool; Momentary ones are left uncheckable and untracked.
      if (other.kind == Kind::Group) AddToGroup(button, std::nullopt);
      handler = [this, h = other.handler] { h(form_); };
    }
    // Each click, whatever its kind, goes through run_ with the button's handler.
    connect(button, &QToolButton::clicked, this, [this, handler] { run_(handler); });
    grid->addWidget(button, index / kColumns, index % kColumns);
    ++index;
  }
}

// Every pressable button passes through here, so checkability, group membership and tools_ always
// agree.
void ToolButtons::AddToGroup(QAbstractButton* button, std::optional<Tool> tool) {
  button->setCheckable(true);
  group_->addButton(button);
  tools_.push_back({button, tool});
}

void ToolButtons::Refresh() {
  // The first entry whose tool equals toolButtonDown is checked, and the exclusive group unchecks
  // the previous one; the return skips the clearing below.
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
