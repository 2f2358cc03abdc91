#pragma once
// Drawing on a Bitmap the way the program's painting code expects: a pen with
// copy / NOT / XOR modes, dashed lines and an inside-frame option, a solid or
// clear brush, shapes whose bounding rectangle excludes its right and bottom
// edge, surface flood fill, transparent bitmap drawing, nearest-pixel
// stretching and text. The canvas never loads or saves anything.
#include <string_view>

#include "picture/Bitmap.h"
#include "picture/Font.h"

namespace glintex {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class PenStyle { Solid, Dash };
enum class PenMode {
  Copy,  // the pen colour
  Not,   // inverts what lies under the pen; the colour is ignored
  Xor,   // what lies under the pen XOR the pen colour
};

struct Pen {
  Color color = 0x000000;
  int width = 1;  // 0 and 1 both give the thinnest line
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  bool insideFrame = false;  // keep wide outlines inside the bounding rectangle
};

enum class BrushStyle { Solid, Clear };

struct Brush {
  Color color = 0xFFFFFF;
  BrushStyle style = BrushStyle::Solid;
};

class Canvas {
 public:
  explicit Canvas(Bitmap& target) : target_(&target) {}

  Bitmap& Target() { return *target_; }
  const Bitmap& Target() const { return *target_; }

  Pen pen;
  Brush brush;
  Font font;

  // Lines: from the pen position to (x, y), the end point itself not drawn;
  // the pen position moves to (x, y).
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  Point PenPos() const { return penPos_; }

  // Outline with the pen, inside with the brush unless it is clear.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);

  // Surface fill: the 4-connected area around (x, y) whose pixels have exactly
  // the colour `surface` takes the brush colour. Nothing happens when (x, y)
  // is outside or not of that colour.
  void FloodFill(int x, int y, Color surface);

  // Copies `source` pixel for pixel with its top-left at (x, y), cut at the
  // edges; a transparent source skips its transparent colour.
  void Draw(int x, int y, const Bitmap& source);
  // Nearest-pixel stretch of the whole of `source` into `dest` (each target
  // pixel takes the source pixel under its centre); a transparent source
  // skips its transparent colour, as Draw does.
  void StretchDraw(const Rect& dest, const Bitmap& source);

  void FillRect(const Rect& r);  // brush colour, whatever the brush style
  // Copies `from` of `source` into `dest`, stretching by nearest pixel when
  // the sizes differ.
  void CopyRect(const Rect& dest, const Bitmap& source, const Rect& from);

  // Text in `font`: the top-left corner of the text at (x, y), cut at the
  // edges, grey antialiasing blended in the font colour. A solid brush first
  // fills the text's extent; a clear brush leaves the background.
  void TextOut(int x, int y, std::string_view utf8);
  Size TextExtent(std::string_view utf8) const;
  int TextWidth(std::string_view utf8) const { return TextExtent(utf8).width; }
  int TextHeight(std::string_view utf8) const { return TextExtent(utf8).height; }

 private:
  Bitmap* target_;
  Point penPos_;
};

// Resizes `source` to width x height by nearest-pixel sampling (rows and
// columns repeated or dropped, colours never mixed). Returns false, leaving
// `out` untouched, when a size is below 1 or above Bitmap::kMaxSide or the
// source is empty. The transparency marks are carried over.
bool StretchToSize(const Bitmap& source, int width, int height, Bitmap& out);

}  // namespace glintex
