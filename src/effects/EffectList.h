#pragma once
// The effects window's list and its one entry point: Apply upper-cases the
// selected entry's text and runs the effect of that name with the strength
// of the track bar. The window model and glintex-cli both run effects here.
#include <array>
#include <string>
#include <string_view>

#include "base/RandomSource.h"
#include "picture/Bitmap.h"

namespace glintex::effects {

// The entries as the sorted list box shows them.
inline constexpr std::array<std::string_view, 18> kEffectNames = {
    "Anti Alias", "Color Noise", "Emboss",     "Gaussian Blur", "Gray",       "Invert",
    "Keep Blue",  "Keep Green",  "Keep Red",   "Lightness",     "Mono Noise", "Mosaic",
    "Saturation", "Seamless",    "Split Blur", "Split Light",   "Spray",      "Trace"};

// The strength track bar's range.
inline constexpr int kEffectStrengthMin = 0;
inline constexpr int kEffectStrengthMax = 10;

// An entry text upper-cased as Apply does it ("Split Blur" -> "SPLIT BLUR").
std::string EffectUpperName(std::string_view entry);

// Whether `upperName` is an upper-cased entry of the list.
bool IsEffectName(std::string_view upperName);

// Runs the effect named `upperName` ("ANTI ALIAS", "COLOR NOISE", ...) with
// strength v on the picture, in place; the noise and spray effects draw from
// `random`. Returns false, changing nothing, when no entry has that name.
// Throws std::invalid_argument when v is outside 0..10.
bool RunEffect(std::string_view upperName, int v, Bitmap& picture, RandomSource& random);

}  // namespace glintex::effects
