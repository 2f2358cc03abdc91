// glintex-cli button: paints an empty button with the new-button painter,
// from the same settings and defaults as the new-button page, and writes it
// as a PNG template the way Save as Template on that page does: with its
// design, so it can be painted again for denser screens, and the background
// as its transparent colour when it has rounded corners.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "base/AtomicFile.h"
#include "cli/ColorText.h"
#include "cli/Command.h"
#include "cli/OptionReader.h"
#include "generator/ButtonDesign.h"
#include "generator/Gradient.h"
#include "generator/GradientStyle.h"
#include "generator/PaintButton.h"

namespace glintex::cli {
namespace {

// Holds what ReadOptions collects: the output path, the painter settings starting from
// PaintButtonSettings' defaults, and whether a button with rounded corners gets its background as
// its transparent colour. That last one is on unless --no-transparent is given.
struct ButtonOptions {
  std::string output;
  PaintButtonSettings settings;
  bool transparent = true;
};

// The button command's own option: a gradient style by text or index.
int StyleOption(OptionReader& reader, const std::string& option) {
  // The whole value goes to FindGradientStyle. If it finds no style, the message lists the text of
  // every entry in kGradientStyleList.
  const std::string& text = reader.Value(option);
  const std::optional<GradientStyle> style = FindGradientStyle(text);
  if (!style) {
    std::string names;
    for (const GradientStyleEntry& e : kGradientStyleList) {
      names += names.empty() ? "" : ", ";
      names += e.text;
    }
    throw UsageError{"unknown style \"" + text + "\"; use one of " + names +
                     " or its index 0 to 12"};
  }
  // The settings hold the style as an index, so the style that was found is turned back into one.
  return GradientStyleIndex(*style);
}

bool IsPngName(const std::filesystem::path& path) {
  // The extension is lower-cased before the comparison, so "OUT.PNG" passes. A name with no
  // extension gives an empty string and fails.
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png";
}

ButtonOptions ReadOptions(const Args& args) {
  ButtonOptions o;
  PaintButtonSettings& s = o.settings;
  OptionReader in(args);
  while (!in.Done()) {
    // Options may come in any order, and a repeated option overwrites the earlier value. Options
    // that take a value read the next argument through the reader, and Number rejects anything
    // outside the bounds it is given.
    const std::string option = in.Take();
    if (option == "-o" || option == "--output") {
      o.output = in.Value(option);
    } else if (option == "--width") {
      s.width = in.Number(option, 1, PaintButtonSettings::kMaxWidth);
    } else if (option == "--height") {
      s.height = in.Number(option, 1, PaintButtonSettings::kMaxHeight);
    } else if (option == "--background") {
      s.background = in.Colour(option);
    } else if (option == "--begin") {
      s.begin = in.Colour(option);
    } else if (option == "--end") {
      s.end = in.Colour(option);
    } else if (option == "--style") {
      s.styleIndex = StyleOption(in, option);
    } else if (option == "--reverse") {
      s.reverse = true;
    } else if (option == "--shift") {
      s.shift = in.Number(option, 0, PaintButtonSettings::kMaxShift);
    } else if (option == "--border") {
      s.borderWidth = 1;  // the page's Border box
    } else if (option == "--border-color") {
      s.borderColor = in.Colour(option);
    } else if (option == "--corner-x") {
      s.cornerX = in.Number(option, 0, PaintButtonSettings::kMaxCorner);
    } else if (option == "--corner-y") {
      s.cornerY = in.Number(option, 0, PaintButtonSettings::kMaxCorner);
    } else if (option == "--antialias") {
      s.antialias = true;
    } else if (option == "--no-transparent") {
      o.transparent = false;
    } else {
      throw UsageError{"unknown option \"" + option + "\""};
    }
  }
  // These checks run only after the loop, so -o may appear anywhere. A missing output is reported
  // before a wrong extension.
  if (o.output.empty()) throw UsageError{"the output picture is missing: -o OUT.png"};
  if (!IsPngName(o.output)) throw UsageError{"\"" + o.output + "\" must end in .png"};
  return o;
}

int RunButton(const Args& args) {
  ButtonOptions o = ReadOptions(args);
  Gradient gradient;
  // PaintButton fills `gradient` as it paints. The style index is then read back from it, so the
  // design stored in the template carries the gradient's style as it stands after painting.
  const Bitmap picture = PaintButton(o.settings, gradient);
  o.settings.styleIndex = GradientStyleIndex(gradient.Style());
  // OUT is a file the user sees, so it is written through WriteFileAtomically. Any exception from
  // encoding or writing leaves the function before return 0.
  WriteFileAtomically(o.output, EncodeButtonTemplate(picture, o.settings, o.transparent));
  return 0;
}

// A static CommandRegistrar registers the command at start, and 50 is its place in the --help
// listing. The same usage text also feeds the manual page and the bash completion through UsageOf.
const CommandRegistrar kButton{Command{
    "button",
    "  glintex-cli button -o OUT.png [--width W] [--height H] [--background #RRGGBB]\n"
    "             [--begin #RRGGBB] [--end #RRGGBB] [--style NAME|INDEX] [--reverse]\n"
    "             [--shift S] [--border] [--border-color #RRGGBB] [--corner-x X]\n"
    "             [--corner-y Y] [--antialias] [--no-transparent]\n"
    "                                             paint an empty button as the new-button\n"
    "                                             page does (defaults: 100 x 25, white to\n"
    "                                             #0080C0, Linear Vertical); W 1..200,\n"
    "                                             H 1..150, S 0..60, X and Y 0..12. The PNG\n"
    "                                             is a template that keeps its design; with\n"
    "                                             rounded corners its transparent colour is\n"
    "                                             the background unless --no-transparent",
    50, RunButton}};

}  // namespace
}  // namespace glintex::cli
