// Steps of `glintex-cli edit` that use the editor's drawing tools as a user
// does: the tool buttons, the pen size, brush and outline buttons, the two
// colour panels, the colour wheel and its brightness bar, and the mouse on
// the canvas (points in canvas pixels, as WorkingBitmap is addressed).
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/ColorText.h"
#include "cli/Command.h"
#include "cli/EditSession.h"
#include "cli/EditStep.h"
#include "editor/tools/ToolTable.h"
#include "picture/PictureFile.h"

namespace glintex::cli {
namespace {

// Canvas points further out than this are surely typing errors.
constexpr int kMaxCoordinate = 1000000;

// A whole number from `low` to `high`; nothing otherwise.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  // from_chars must consume the whole text and takes no leading blanks or '+': with 1..10, "12"
  // fails on range, "5x" because stop is not end, "+5" and "" because no digits are read.
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<Point> ParsePoint(const std::string& text) {
  // The point splits at the first comma; in "3,4,5" the Y text "4,5" leaves a character unread and
  // is refused.
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const std::string_view all(text);
  // Each coordinate is limited to plus or minus kMaxCoordinate; negative points are accepted here
  // and left for the canvas handlers to deal with.
  const auto x = WholeNumber(all.substr(0, comma), -kMaxCoordinate, kMaxCoordinate);
  const auto y = WholeNumber(all.substr(comma + 1), -kMaxCoordinate, kMaxCoordinate);
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

Point PointOf(const StepText& step, const std::string& word) {
  const std::optional<Point> p = ParsePoint(word);
  if (!p) {
    throw UsageError{"\"" + word + "\" in step \"" + step.argument +
                     "\" is not a canvas point X,Y (whole numbers)"};
  }
  return *p;
}

// A word out of `choices` (pairs of a name and a value), or a usage error
// that lists them.
template <class Value, class Choices>
Value ChoiceOf(const StepText& step, const std::string& word, const Choices& choices) {
  // The names are gathered while matching, so the error lists every choice in order; a match
  // returns at once.
  std::string names;
  for (const auto& [name, value] : choices) {
    if (word == name) return value;
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  throw UsageError{"step \"" + step.argument + "\": \"" + word + "\" is not one of " + names};
}

// A braced list cannot deduce ChoiceOf's generic Choices parameter, so this overload takes an
// initializer_list explicitly and forwards it.
template <class Value>
Value Choice(const StepText& step, const std::string& word,
             std::initializer_list<std::pair<const char*, Value>> choices) {
  return ChoiceOf<Value>(step, word, choices);
}

// Any button other than Right counts as the left one.
unsigned HeldFlag(MouseButton button) {
  return button == MouseButton::Right ? kRightHeld : kLeftHeld;
}

MouseButton ButtonOf(const StepText& step, const std::string& word) {
  return Choice<MouseButton>(step, word, {{"left", MouseButton::Left}, {"right", MouseButton::Right}});
}

// Runs a canvas handler with `mouse` on the editor page.
void OnCanvas(EditSession& session, const std::string& step,
              void (PictureEditor::*handler)(const EditorContext&, const CanvasMouse&),
              const CanvasMouse& mouse) {
  session.RequireEditorPage(step);
  session.Run({}, [&] { (session.editor().*handler)(session.Context(), mouse); });
}

void Press(EditSession& session, Point p, MouseButton button) {
  // The flag is set before the handler runs, so the mouse it gets already counts the pressed
  // button as held; with left held, pressing right sends both bits.
  session.heldButtons |= HeldFlag(button);
  // lastPressed is what "move" reports as its button and what "release" without a button lets go.
  session.lastPressed = button;
  OnCanvas(session, "press", &PictureEditor::OnCanvasMouseDown,
           {button, session.heldButtons, p.x, p.y});
}

void Move(EditSession& session, Point p, unsigned held) {
  // A move reports the last pressed button as its button; which buttons are held comes from the
  // caller.
  OnCanvas(session, "move", &PictureEditor::OnCanvasMouseMove, {session.lastPressed, held, p.x, p.y});
}

void Release(EditSession& session, Point p, MouseButton button) {
  // The flag is cleared first, so the handler sees the button no longer held; releasing the only
  // held left button sends 0.
  session.heldButtons &= ~HeldFlag(button);
  OnCanvas(session, "release", &PictureEditor::OnCanvasMouseUp,
           {button, session.heldButtons, p.x, p.y});
}

// The tools "tool NAME" chooses, by name: those the tool table gives a
// command-line name, in its order.
std::vector<std::pair<std::string_view, Tool>> NamedTools() {
  // Tools whose table entry has an empty command name cannot be chosen by "tool".
  std::vector<std::pair<std::string_view, Tool>> named;
  for (const ToolEntry& entry : ToolTable()) {
    if (!entry.commandName.empty()) named.emplace_back(entry.commandName, entry.tool);
  }
  return named;
}

// "a tool button: pointer, pencil, ...", in lines of at most 54 characters.
std::string ToolStepHelp() {
  std::string help = "a tool button:";
  std::size_t lineStart = 0;
  const auto named = NamedTools();
  for (std::size_t i = 0; i < named.size(); ++i) {
    // Every name but the last carries a comma.
    const std::string word = std::string(named[i].first) + (i + 1 < named.size() ? "," : "");
    // help.size() - lineStart is the current line's length, plus one for the blank: with a line of
    // 50 characters, "pencil," (7) would make 58, over 54, so it starts a new line.
    if (help.size() - lineStart + 1 + word.size() > 54) {
      help += "\n";
      lineStart = help.size();
    } else {
      help += " ";
    }
    help += word;
  }
  return help;
}

EditAction ParseTool(const StepText& step) {
  step.ExpectWords(1);
  // The choices come from the tool table, so an unknown name makes the error list every named
  // tool.
  const Tool tool = ChoiceOf<Tool>(step, step.words[1], NamedTools());
  return [tool](EditSession& session) {
    session.RequireEditorPage("tool");
    session.Run({}, [&] { session.editor().OnToolClicked(session.Context(), tool); });
  };
}

// The template flag picks the panel at compile time, so one parse function serves both
// "foreground" and "background".
template <bool foreground>
EditAction ParsePanelColor(const StepText& step) {
  step.ExpectWords(1);
  const std::optional<Color> color = ParseColorText(step.words[1]);
  if (!color) {
    throw UsageError{"step \"" + step.argument + "\" takes a colour #RRGGBB"};
  }
  return [c = *color, name = step.words[0]](EditSession& session) {
    session.RequireEditorPage(name);
    // ui().color is the colour the user picks in the colour dialog the panel handler shows; it is
    // cleared afterwards so a later dialog does not get it.
    session.ui().color = c;
    ColorPalette& palette = session.editor().palette;
    // The form's settings hold the colour dialog's state, which the panel handler gets along with
    // the Ui.
    ColorDialogState& dialog = session.form().settings.ColorDialog;
    session.Run({}, [&] {
      if (foreground) {
        palette.OnForegroundClicked(session.ui(), dialog);
      } else {
        palette.OnBackgroundClicked(session.ui(), dialog);
      }
    });
    session.ui().color.reset();
  };
}

EditAction ParsePen(const StepText& step) {
  step.ExpectWords(1);
  // Pen sizes run from 1 to 10; anything else, or text that is not a whole number, is refused
  // while parsing.
  const std::optional<int> size = WholeNumber(step.words[1], 1, 10);
  if (!size) throw UsageError{"step \"" + step.argument + "\" takes a pen size from 1 to 10"};
  return [n = *size](EditSession& session) {
    session.RequireEditorPage("pen");
    // Pen, brush, outline and wheel call the editor directly rather than through session.Run: no
    // question gets an answer and no shown problem is checked by the step.
    session.editor().OnPenSizeChange(n);
  };
}

EditAction ParseBrush(const StepText& step) {
  step.ExpectWords(1);
  // "solid" fills finished shapes, "clear" does not.
  const bool solid = Choice<bool>(step, step.words[1], {{"solid", true}, {"clear", false}});
  return [solid](EditSession& session) {
    session.RequireEditorPage("brush");
    if (solid) {
      session.editor().OnSolidBrushClicked();
    } else {
      session.editor().OnClearBrushClicked();
    }
  };
}

EditAction ParseOutline(const StepText& step) {
  step.ExpectWords(1);
  // "thin" gives a 1-pixel outline while dragging, "pen" the pen's width.
  const bool pen = Choice<bool>(step, step.words[1], {{"thin", false}, {"pen", true}});
  return [pen](EditSession& session) {
    session.RequireEditorPage("outline");
    if (pen) {
      session.editor().OnPenWideOutlineClicked();
    } else {
      session.editor().OnThinOutlineClicked();
    }
  };
}

EditAction ParsePress(const StepText& step) {
  // words counts the name too, so 2 means just the point and 3 adds a button.
  if (step.words.size() < 2 || step.words.size() > 3) {
    throw UsageError{"step \"" + step.argument + "\" takes X,Y and optionally left or right"};
  }
  const Point p = PointOf(step, step.words[1]);
  const MouseButton button =
      step.words.size() == 3 ? ButtonOf(step, step.words[2]) : MouseButton::Left;
  return [p, button](EditSession& session) { Press(session, p, button); };
}

EditAction ParseMove(const StepText& step) {
  if (step.words.size() < 2 || step.words.size() > 3) {
    throw UsageError{"step \"" + step.argument +
                     "\" takes X,Y and optionally left, right, both or none"};
  }
  const Point p = PointOf(step, step.words[1]);
  std::optional<unsigned> held;
  if (step.words.size() == 3) {
    held = Choice<unsigned>(step, step.words[2],
                            {{"left", kLeftHeld},
                             {"right", kRightHeld},
                             {"both", kLeftHeld | kRightHeld},
                             {"none", 0u}});
  }
  // An unnamed held state is read when the step runs, not when it is parsed, so it reflects the
  // presses and releases before it.
  return [p, held](EditSession& session) { Move(session, p, held.value_or(session.heldButtons)); };
}

EditAction ParseRelease(const StepText& step) {
  if (step.words.size() < 2 || step.words.size() > 3) {
    throw UsageError{"step \"" + step.argument + "\" takes X,Y and optionally left or right"};
  }
  const Point p = PointOf(step, step.words[1]);
  std::optional<MouseButton> button;
  if (step.words.size() == 3) button = ButtonOf(step, step.words[2]);
  return [p, button](EditSession& session) {
    // Without a button word the release lets go of whichever button was pressed last when the step
    // runs.
    Release(session, p, button.value_or(session.lastPressed));
  };
}

EditAction ParseDrag(const StepText& step) {
  std::vector<std::string> words(step.words.begin() + 1, step.words.end());
  MouseButton button = MouseButton::Left;
  // Only the last word is checked for a button: "drag 1,1 2,2 right" drags with the right button
  // from 1,1 to 2,2.
  if (!words.empty() && (words.back() == "left" || words.back() == "right")) {
    button = ButtonOf(step, words.back());
    words.pop_back();
  }
  // At least two points remain after the button word is removed, a start and an end.
  if (words.size() < 2) {
    throw UsageError{"step \"" + step.argument +
                     "\" takes two or more points X,Y and optionally left or right"};
  }
  std::vector<Point> points;
  for (const std::string& w : words) points.push_back(PointOf(step, w));
  return [points, button](EditSession& session) {
    // Going through Press, Move and Release keeps heldButtons and lastPressed as separate steps
    // would: "drag 0,0 5,5 9,9" presses at 0,0, moves to 5,5 and 9,9 holding the pressed button,
    // and releases at 9,9.
    Press(session, points.front(), button);
    for (std::size_t i = 1; i < points.size(); ++i) Move(session, points[i], session.heldButtons);
    Release(session, points.back(), button);
  };
}

EditAction ParseWheel(const StepText& step) {
  step.ExpectWords(1);
  // The brightness runs from 0 to the palette's kMaxBrightness; anything else is refused while
  // parsing.
  const std::optional<int> value = WholeNumber(step.words[1], 0, ColorPalette::kMaxBrightness);
  if (!value) throw UsageError{"step \"" + step.argument + "\" takes a brightness from 0 to 255"};
  return [v = *value](EditSession& session) {
    session.RequireEditorPage("wheel");
    session.editor().palette.OnWheelBrightnessChange(v);
  };
}

EditAction ParsePalette(const StepText& step) {
  if (step.words.size() < 2 || step.words.size() > 3) {
    throw UsageError{"step \"" + step.argument + "\" takes X,Y and optionally left or right"};
  }
  const Point p = PointOf(step, step.words[1]);
  // Only a third word of "right" selects the right button; any other word but "left" throws
  // through ButtonOf.
  const bool right = step.words.size() == 3 && ButtonOf(step, step.words[2]) == MouseButton::Right;
  return [p, right](EditSession& session) {
    session.RequireEditorPage("palette");
    ColorPalette& palette = session.editor().palette;
    // A click as the mouse makes it: it arrives, presses and lets go.
    palette.OnWheelMouseMove(p.x, p.y);
    palette.OnWheelMouseDown(right ? ColorPalette::Button::Right : ColorPalette::Button::Left, p.x,
                             p.y);
    palette.OnWheelMouseUp();
  };
}

EditAction ParsePlace(const StepText& step) {
  // The same extension check as the open and paste steps, made while parsing.
  const std::string& file = step.ExpectRest("a picture file");
  if (!PictureFormatFromExtension(file)) {
    throw UsageError{"\"" + file + "\" must end in .png, .bmp, .jpg or .jpeg"};
  }
  // The path is made absolute once, when the step is parsed.
  return [path = std::filesystem::absolute(file).string()](EditSession& session) {
    session.RequireEditorPage("place");
    session.ui().openFile = path;
    // The place-picture tool button asks for a file, and openFile answers with this one; it is
    // cleared afterwards so a later step that asks for a file does not get it.
    session.Run({}, [&] { session.editor().OnToolClicked(session.Context(), Tool::PlacePicture); });
    session.ui().openFile.reset();
  };
}

const EditStepRegistrar kTool{{"tool", "tool NAME", ToolStepHelp(), 50, ParseTool}};
const EditStepRegistrar kForeground{{"foreground", "foreground #RRGGBB",
                                     "the foreground panel: the colour dialog, OK", 51,
                                     ParsePanelColor<true>}};
const EditStepRegistrar kBackground{{"background", "background #RRGGBB",
                                     "the background panel: the colour dialog, OK", 52,
                                     ParsePanelColor<false>}};
const EditStepRegistrar kPen{{"pen", "pen N", "the pen size bar at N (1..10)", 53, ParsePen}};
const EditStepRegistrar kBrush{{"brush", "brush solid|clear",
                                "finished shapes filled with their colour, or not", 54,
                                ParseBrush}};
const EditStepRegistrar kOutline{{"outline", "outline thin|pen",
                                  "the outline of a shape being dragged: 1 pixel or\n"
                                  "the pen width",
                                  55, ParseOutline}};
const EditStepRegistrar kPress{{"press", "press X,Y [left|right]",
                                "a mouse press on the canvas (canvas pixels; left\n"
                                "unless named)",
                                56, ParsePress}};
const EditStepRegistrar kMove{{"move", "move X,Y [left|right|both|none]",
                               "the mouse moved over the canvas with the buttons\n"
                               "named held (unnamed: those pressed and not released)",
                               57, ParseMove}};
const EditStepRegistrar kRelease{{"release", "release X,Y [left|right]",
                                  "the button let go over the canvas (unnamed: the\n"
                                  "one pressed last); commits",
                                  58, ParseRelease}};
const EditStepRegistrar kDrag{{"drag", "drag X1,Y1 X2,Y2 [X,Y]... [left|right]",
                               "press at the first point, move through the others,\n"
                               "release at the last",
                               59, ParseDrag}};
const EditStepRegistrar kWheel{{"wheel", "wheel V",
                                "the colour wheel's brightness bar at V (0..255)", 60,
                                ParseWheel}};
const EditStepRegistrar kPalette{{"palette", "palette X,Y [left|right]",
                                  "a click on the colour wheel image at X,Y (0..132):\n"
                                  "left picks the foreground, right the background",
                                  61, ParsePalette}};
const EditStepRegistrar kPlace{{"place", "place FILE",
                                "the place-picture button with FILE chosen: the frame\n"
                                "shows it centred in the canvas panel (565 x 452)\n"
                                "and the next press stamps it",
                                62, ParsePlace}};

}  // namespace
}  // namespace glintex::cli
