// glintex-cli effect NAME [--strength V] IN OUT: runs one effect of the
// effects window, or one adjustment, flip or mirror, on a picture as it is
// (no enlargement) and writes the result by OUT's extension, keeping the
// picture's transparent colour as convert does.
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/RandomSource.h"
#include "cli/AdjustmentArgs.h"
#include "cli/Command.h"
#include "cli/OptionReader.h"
#include "effects/Brightness.h"
#include "effects/ChannelSwap.h"
#include "effects/Contrast.h"
#include "effects/EffectList.h"
#include "effects/FlipMirror.h"
#include "effects/RgbOffset.h"
#include "picture/PictureFile.h"

namespace glintex::cli {
namespace {

using Operation = std::function<void(Bitmap&)>;

// Lowercases only the ASCII letters A to Z; every other byte, including any non-ASCII one, is kept
// as typed, so built-in names match in any ASCII case.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The operation named by words[0] (and its value in words[1] when it takes
// one); removes the words it used.
Operation ReadOperation(std::vector<std::string>& words, std::optional<int> strength) {
  if (words.empty()) throw UsageError{"expected an effect name, an input and an output file"};
  // The typed text is kept for messages and for the effect-name lookup, while the lowercased copy
  // is what the built-in names are compared against.
  const std::string typed = words[0];
  const std::string name = Lower(typed);
  // These four built-ins each use the next word as their value, so "brightness 40 in.png out.png"
  // uses two words and leaves the two file names.
  const bool takesValue =
      name == "brightness" || name == "contrast" || name == "rgb" || name == "swap";
  const bool isEffect = effects::IsEffectName(effects::EffectUpperName(typed));
  // Checked before the value and before any words are removed, so "effect brightness --strength 3
  // ..." fails here although brightness is a known operation.
  if (strength && !isEffect) {
    throw UsageError{"--strength belongs to the effects window's effects, not to \"" + typed +
                     "\""};
  }
  if (takesValue && words.size() < 2) throw UsageError{name + " needs a value"};
  const std::string value = takesValue ? words[1] : std::string();
  // Removing the name (and its value) leaves exactly the input and output names that
  // RunEffectCommand then counts.
  words.erase(words.begin(), words.begin() + (takesValue ? 2 : 1));

  if (name == "brightness") {
    // The value is parsed now and the result is captured by copy, so a bad value is reported
    // before the input picture is read.
    const int p = AdjustmentValue(value, "brightness");
    return [p](Bitmap& b) { effects::AdjustBrightness(b, p); };
  }
  if (name == "contrast") {
    const int p = AdjustmentValue(value, "contrast");
    return [p](Bitmap& b) { effects::AdjustContrast(b, p); };
  }
  if (name == "rgb") {
    const effects::RgbOffset offset = RgbValues(value);
    return [offset](Bitmap& b) {
      // OffsetRgb takes a separate source and target, so the unchanged copy is read while the
      // result is written into b itself.
      const Bitmap source = b;
      effects::OffsetRgb(source, offset, b);
    };
  }
  if (name == "swap") {
    const effects::ChannelSwap swap = SwapMode(value);
    return [swap](Bitmap& b) { effects::SwapChannels(b, swap); };
  }
  // These four take no value; each function converts directly to an Operation.
  if (name == "flip-vertical") return effects::FlipTopToBottom;
  if (name == "flip-horizontal") return effects::FlipLeftToRight;
  if (name == "mirror-down") return effects::MirrorDown;
  if (name == "mirror-right") return effects::MirrorRight;
  // Only names that are neither built-ins nor effects-window effects get here. The list in the
  // message covers both kinds.
  if (!isEffect) {
    throw UsageError{"unknown effect \"" + typed + "\"; use one of " + EffectNameList() +
                     ", or brightness, contrast, rgb, swap, flip-vertical, flip-horizontal, "
                     "mirror-down, mirror-right"};
  }
  // The effect's upper name is formed from the lowercased name; IsEffectName above accepted the
  // typed text, so any case of the same name passes.
  const std::string upper = effects::EffectUpperName(name);
  const int v = strength.value_or(1);  // the track bar's start
  return [upper, v](Bitmap& b) {
    // The random source is made inside the operation, so each call gets a source made from the
    // environment at the moment it runs.
    const auto random = MakeRandomSourceFromEnvironment();
    effects::RunEffect(upper, v, b, *random);
  };
}

int RunEffectCommand(const Args& args) {
  std::vector<std::string> words;
  std::optional<int> strength;
  OptionReader in(args);
  // Options may appear anywhere among the positional words; only words starting with "--" are
  // treated as options.
  while (!in.Done()) {
    const std::string& arg = in.Take();
    if (arg == "--strength") {
      // The value is range-checked by the reader; a repeated --strength overwrites the earlier
      // one.
      strength = in.Number(arg, effects::kEffectStrengthMin, effects::kEffectStrengthMax);
    } else if (arg.starts_with("--")) {
      throw UsageError{"unknown option \"" + arg + "\""};
    } else {
      words.push_back(arg);
    }
  }
  // The operation is resolved first, so a bad name or value is reported before the file count is
  // checked.
  const Operation operation = ReadOperation(words, strength);
  if (words.size() != 2) throw UsageError{"expected an input and an output picture file"};
  // OUT's extension is checked before the input is read, so a bad output name fails without
  // touching IN.
  if (!PictureFormatFromExtension(words[1])) {
    throw UsageError{"\"" + words[1] + "\" must end in .png, .bmp, .jpg or .jpeg"};
  }
  // The picture is changed in place at its own size and then written in the format chosen by OUT's
  // extension.
  Bitmap picture = ReadPicture(words[0]);
  operation(picture);
  WritePicture(words[1], picture);
  return 0;
}

const CommandRegistrar kEffect{Command{
    "effect",
    "  glintex-cli effect NAME [--strength V] IN OUT\n"
    "                                             run an effect of the effects window on a\n"
    "                                             picture as it is, write it by OUT's extension;\n"
    "                                             NAME in any case (\"Split Blur\"), V 0..10,\n"
    "                                             default 1. NAME may also be brightness P |\n"
    "                                             contrast P | rgb R,G,B (each -255..255) |\n"
    "                                             swap RBG|BGR|BRG|GRB|GBR | flip-vertical |\n"
    "                                             flip-horizontal | mirror-down | mirror-right",
    80, RunEffectCommand}};

}  // namespace
}  // namespace glintex::cli
