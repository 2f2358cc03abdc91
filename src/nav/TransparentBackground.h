#pragma once
// The background of a button template, made transparent in the pictures
// drawn from it, so that rounded corners show the page behind them.
//
// A template declares one colour transparent (a saved template takes the
// colour of its pixel (1, 1)). Only the background counts: the pixels of that
// colour reached from a corner of the picture through pixels of that colour
// (four neighbours). A pixel inside the button that shares the colour is
// never background, and neither is a region that reaches the centre of the
// picture (then the colour is the button's own face, say a square button of
// one flat colour). A square button whose colour at (1, 1) differs from its
// corners has no background at all.
#include <cstdint>
#include <vector>

#include "picture/Bitmap.h"
#include "picture/Color.h"

namespace glintex {

// One byte per pixel, rows top-down: 1 where `picture` shows background.
struct BackgroundMask {
  int width = 0;
  int height = 0;
  Color key = 0;
  std::vector<std::uint8_t> background;

  bool Empty() const;
};

// Finds the background of a template whose transparent colour is `key`.
BackgroundMask FindBackground(const Bitmap& picture, Color key);

// `picture` was drawn from the template `mask` describes (same size). Every
// background pixel that still holds the key colour (the caption did not
// paint it) becomes transparent: it takes a colour no other pixel of the
// picture has, and the picture is marked transparent with that colour (PNG
// writes it as the tRNS colour). The key colour itself is used when no
// other pixel holds it. Nothing changes for an empty mask or another size.
void MakeBackgroundTransparent(Bitmap& picture, const BackgroundMask& mask);

}  // namespace glintex
