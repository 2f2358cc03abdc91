// Steps of `glintex-cli edit` that write a caption with the editor's Text
// dialog: "text X,Y|TEXT|FAMILY,SIZE,STYLE,#RRGGBB" sets the dialog's
// controls as a user would and presses OK; "center" before it checks
// "Button Center", so the caption goes where the dialog centres it.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "cli/ColorText.h"
#include "cli/Command.h"
#include "cli/EditSession.h"
#include "cli/EditStep.h"
#include "editor/TextDialog.h"
#include "picture/FontEngine.h"

namespace glintex::cli {
namespace {

struct TextStep {
  int x = 0;
  int y = 0;
  std::string text;
  std::string family;
  int size = 0;
  int style = TextDialog::kRegular;
  bool underline = false;
  bool strike = false;
  Color color = 0;
};

const char kTextUsage[] = "text X,Y|TEXT|FAMILY,SIZE,STYLE,#RRGGBB";

[[noreturn]] void Malformed(const std::string& why) {
  throw UsageError{std::string("step \"") + kTextUsage + "\": " + why};
}

int WholeNumber(const std::string& s, const char* what) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
    Malformed(std::string(what) + " must be a whole number, not \"" + s + "\"");
  }
  return v;
}

// "bold-italic+underline+strike" and the like.
void ReadStyle(const std::string& styleText, TextStep& step) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t plus = styleText.find('+', start);
    parts.push_back(styleText.substr(start, plus - start));
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  const std::string names[] = {"regular", "italic", "bold", "bold-italic"};
  const auto style = std::find(std::begin(names), std::end(names), parts[0]);
  if (style == std::end(names)) {
    Malformed("STYLE is regular, italic, bold or bold-italic, optionally followed by "
              "+underline and +strike, not \"" + styleText + "\"");
  }
  step.style = static_cast<int>(style - std::begin(names));
  for (std::size_t i = 1; i < parts.size(); ++i) {
    bool& flag = parts[i] == "underline" ? step.underline : step.strike;
    if ((parts[i] != "underline" && parts[i] != "strike") || flag) {
      Malformed("\"+" + parts[i] + "\" is not +underline or +strike (each once)");
    }
    flag = true;
  }
}

// The name as the dialog's font list has it, found without regard to case.
std::string InstalledFamily(const std::string& family) {
  for (const std::string& name : InstalledFontFamilies()) {
    if (std::equal(name.begin(), name.end(), family.begin(), family.end(),
                   [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); })) {
      return name;
    }
  }
  Malformed("no installed font family is called \"" + family + "\" (fc-list : family lists them)");
}

TextStep ReadTextStep(const std::string& rest) {
  // The text may hold '|' itself: the position ends at the first bar, the
  // font begins after the last.
  const std::size_t first = rest.find('|');
  const std::size_t last = rest.rfind('|');
  if (first == std::string::npos || first == last) Malformed("expected three parts apart by '|'");
  TextStep step;
  const std::string position = rest.substr(0, first);
  const std::size_t comma = position.find(',');
  if (comma == std::string::npos) Malformed("the position is X,Y, not \"" + position + "\"");
  step.x = WholeNumber(position.substr(0, comma), "X");
  step.y = WholeNumber(position.substr(comma + 1), "Y");
  step.text = rest.substr(first + 1, last - first - 1);

  // FAMILY,SIZE,STYLE,#RRGGBB: the family may hold commas, the rest not.
  const std::string font = rest.substr(last + 1);
  std::vector<std::string> tail;
  std::size_t end = font.size();
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma2 = end == 0 ? std::string::npos : font.rfind(',', end - 1);
    if (comma2 == std::string::npos) Malformed("the font is FAMILY,SIZE,STYLE,#RRGGBB");
    tail.push_back(font.substr(comma2 + 1, end - comma2 - 1));
    end = comma2;
  }
  step.family = InstalledFamily(font.substr(0, end));
  step.size = WholeNumber(tail[2], "SIZE");
  if (step.size < TextDialog::kSizeMin || step.size > TextDialog::kSizeMax) {
    Malformed("SIZE runs from 7 to 60, not " + tail[2]);
  }
  ReadStyle(tail[1], step);
  const std::optional<Color> color = ParseColorText(tail[0]);
  if (!color) Malformed("the colour is #RRGGBB, not \"" + tail[0] + "\"");
  step.color = *color;
  return step;
}

// The user's part inside the dialog, in the order a user goes through it.
void FillDialog(TextDialog& dialog, EditSession& session, const TextStep& step, bool center) {
  if (!center) {
    // Entering the bars unchecks "Button Center"; a position outside the
    // bars' range is refused rather than moved.
    if (step.x < TextDialog::kPositionMin || step.x > dialog.xPositionMax() ||
        step.y < TextDialog::kPositionMin || step.y > dialog.yPositionMax()) {
      throw UsageError{"step \"text\": the position " + std::to_string(step.x) + "," +
                       std::to_string(step.y) + " lies outside -20..width, -20..height (" +
                       std::to_string(dialog.xPositionMax()) + " x " +
                       std::to_string(dialog.yPositionMax()) + ")"};
    }
    dialog.OnHorizontalBarEnter();
    dialog.SetXPosition(step.x);
    dialog.OnVerticalBarEnter();
    dialog.SetYPosition(step.y);
  }
  dialog.OnFontClicked(step.family);
  dialog.SetFontSize(step.size);
  dialog.OnStyleChange(step.style);
  // After the style list both flags are clear while the boxes may still be
  // checked from an earlier showing: uncheck, then check what is wanted.
  if (dialog.underlineChecked) dialog.OnUnderlineClicked();
  if (step.underline) dialog.OnUnderlineClicked();
  if (dialog.strikeOutChecked) dialog.OnStrikeOutClicked();
  if (step.strike) dialog.OnStrikeOutClicked();
  session.ui().color = step.color;
  dialog.OnChooseColorClicked();
  session.ui().color.reset();
  dialog.OnTextChange(step.text);
  if (center && !dialog.buttonCenterChecked) dialog.OnButtonCenterClicked();
  dialog.OnOkClicked();
}

EditAction ParseText(const StepText& stepText) {
  const TextStep step = ReadTextStep(stepText.ExpectRest(kTextUsage));
  return [step](EditSession& session) {
    session.RequireEditorPage("text");
    const bool center = session.centerNextText;
    session.centerNextText = false;
    std::string problem;
    session.ui().modal = [&](DialogModel& model) {
      if (auto* dialog = dynamic_cast<TextDialog*>(&model)) {
        try {
          FillDialog(*dialog, session, step, center);
        } catch (const UsageError& e) {
          problem = e.message;
          dialog->OnCancelClicked();
        }
      }
    };
    struct Unscript {
      EditSession& session;
      ~Unscript() { session.ui().modal = nullptr; }
    } unscript{session};
    session.Run({}, [&] { session.form().OnTextClicked(); });
    if (!problem.empty()) throw UsageError{problem};
  };
}

EditAction ParseCenter(const StepText& step) {
  step.ExpectWords(0);
  return [](EditSession& session) { session.centerNextText = true; };
}

const EditStepRegistrar kText{
    {"text", "text X,Y|TEXT|FONT",
     "the Text dialog: TEXT at X,Y of the picture (-20 up to\n"
     "its width and height), then OK. FONT is\n"
     "FAMILY,SIZE,STYLE,#RRGGBB: an installed family, SIZE\n"
     "in points (7..60), STYLE regular, italic, bold or\n"
     "bold-italic, followed by +underline and +strike if\n"
     "wanted",
     50, ParseText}};
const EditStepRegistrar kCenter{{"center", "center",
                                 "the next \"text\" step checks \"Button Center\": the\n"
                                 "caption is centred on the picture, X,Y unused",
                                 51, ParseCenter}};

}  // namespace
}  // namespace glintex::cli
