/*
 * Binds each effect's upper-case name to a function with one common signature, so any effect can
 * be run by name with a strength v and a random source. Effects that need no strength or no
 * randomness ignore those arguments inside their lambdas. Names are found by linear search in
 * kEffects, and RunEffect checks the strength before the look-up.
 */
#include "effects/EffectList.h"

#include <stdexcept>

#include "effects/Blurs.h"
#include "effects/ColorEffects.h"
#include "effects/Emboss.h"
#include "effects/Mosaic.h"
#include "effects/NoiseEffects.h"
#include "effects/Seamless.h"
#include "effects/Spray.h"
#include "effects/Trace.h"

namespace glintex::effects {
namespace {

using EffectFunction = void (*)(Bitmap& picture, int v, RandomSource& random);

// One row: the upper-case name to match, and a lambda with no captures that adapts the effect to
// EffectFunction.
struct EffectEntry {
  std::string_view upperName;
  EffectFunction run;
};

// In the order of kEffectNames.
constexpr EffectEntry kEffects[] = {
    {"ANTI ALIAS", [](Bitmap& p, int, RandomSource&) { AntiAlias(p); }},
    {"COLOR NOISE", [](Bitmap& p, int v, RandomSource& r) { ColorNoise(p, v, r); }},
    {"EMBOSS", [](Bitmap& p, int, RandomSource&) { Emboss(p); }},
    {"GAUSSIAN BLUR", [](Bitmap& p, int v, RandomSource&) { GaussianBlur(p, v); }},
    {"GRAY", [](Bitmap& p, int, RandomSource&) { Gray(p); }},
    {"INVERT", [](Bitmap& p, int, RandomSource&) { Invert(p); }},
    {"KEEP BLUE", [](Bitmap& p, int v, RandomSource&) { KeepBlue(p, v); }},
    {"KEEP GREEN", [](Bitmap& p, int v, RandomSource&) { KeepGreen(p, v); }},
    {"KEEP RED", [](Bitmap& p, int v, RandomSource&) { KeepRed(p, v); }},
    {"LIGHTNESS", [](Bitmap& p, int v, RandomSource&) { Lightness(p, v); }},
    {"MONO NOISE", [](Bitmap& p, int v, RandomSource& r) { MonoNoise(p, v, r); }},
    {"MOSAIC", [](Bitmap& p, int v, RandomSource&) { Mosaic(p, v); }},
    {"SATURATION", [](Bitmap& p, int v, RandomSource&) { Saturation(p, v); }},
    {"SEAMLESS", [](Bitmap& p, int v, RandomSource&) { Seamless(p, v); }},
    {"SPLIT BLUR", [](Bitmap& p, int v, RandomSource&) { SplitBlur(p, v); }},
    {"SPLIT LIGHT", [](Bitmap& p, int v, RandomSource&) { SplitLight(p, v); }},
    {"SPRAY", [](Bitmap& p, int v, RandomSource& r) { Spray(p, v, r); }},
    {"TRACE", [](Bitmap& p, int v, RandomSource&) { Trace(p, v); }},
};
// Stops the build if a row is added here without a matching name in kEffectNames, or the other way
// round.
static_assert(std::size(kEffects) == kEffectNames.size());

// The match is exact, so a lower-case or padded name gives nullptr; names must already be
// upper-case, as EffectUpperName produces.
const EffectEntry* Find(std::string_view upperName) {
  for (const EffectEntry& e : kEffects) {
    if (e.upperName == upperName) return &e;
  }
  return nullptr;
}

}  // namespace

std::string EffectUpperName(std::string_view entry) {
  std::string upper(entry);
  for (char& c : upper) {
    // Only ASCII a–z change, and every other byte passes through, so "Anti Alias" becomes "ANTI
    // ALIAS".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool IsEffectName(std::string_view upperName) { return Find(upperName) != nullptr; }

bool RunEffect(std::string_view upperName, int v, Bitmap& picture, RandomSource& random) {
  // The strength check comes first, so v = 11 throws std::invalid_argument even for an unknown
  // name.
  if (v < kEffectStrengthMin || v > kEffectStrengthMax) {
    throw std::invalid_argument("effect strength " + std::to_string(v) + " is outside 0..10");
  }
  const EffectEntry* effect = Find(upperName);
  // An unknown name returns false and leaves the picture untouched.
  if (effect == nullptr) return false;
  effect->run(picture, v, random);
  return true;
}

}  // namespace glintex::effects
