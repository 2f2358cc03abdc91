#pragma once
// The effects that change each pixel from its own colour alone: "Gray",
// "Invert", "Keep Red", "Keep Green", "Keep Blue", "Lightness", "Saturation"
// and "Split Light". v is the effects window's strength, 0..10. Each costs
// one pass over the picture (Split Light builds its table in v steps first).
#include "picture/Bitmap.h"

namespace glintex::effects {

// g := 0.30·red + 0.59·green + 0.11·blue rounded to the nearest integer,
// halves to even (computed exactly in integers); all three channels := g.
void Gray(Bitmap& picture);

// Each channel := 255 − c.
void Invert(Bitmap& picture);

// The kept channel := min(255, v·c); the other two := 0. v = 0 gives black.
void KeepRed(Bitmap& picture, int v);
void KeepGreen(Bitmap& picture, int v);
void KeepBlue(Bitmap& picture, int v);

// With a = 5·v, each channel := clamp(c + (a·(255 − c)) div 255).
void Lightness(Bitmap& picture, int v);

// m := (red + green + blue) div 3; each channel := clamp(m + ((c − m)·v) div 255),
// the division truncating toward zero. v = 0 gives every channel m.
void Saturation(Bitmap& picture, int v);

// v times: each channel := 255·sin((c / 255)·(π / 2)), rounded to the nearest
// integer. The v steps are composed into one table, then applied in one pass.
void SplitLight(Bitmap& picture, int v);

}  // namespace glintex::effects
