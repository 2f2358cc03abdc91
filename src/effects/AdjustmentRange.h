#pragma once
// The range of the adjustment dialogs' track bars (Brightness, Contrast and
// the three RGB bars).
namespace glintex::effects {

inline constexpr int kAdjustmentMin = -255;
inline constexpr int kAdjustmentMax = 255;

}  // namespace glintex::effects
