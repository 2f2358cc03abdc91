#include "nav/TransparentBackground.h"

#include <algorithm>
#include <array>
#include <optional>

namespace glintex {
namespace {

bool Holds(const std::uint8_t* p, Color c) {
  return p[0] == RedOf(c) && p[1] == GreenOf(c) && p[2] == BlueOf(c);
}

// True when a pixel that stays visible has colour `c`.
bool UsedOutside(const Bitmap& picture, Color c, const std::vector<std::uint8_t>& clear) {
  const std::uint8_t* pixel = picture.Data();
  const std::size_t count = clear.size();
  for (std::size_t i = 0; i < count; ++i, pixel += 3) {
    if (!clear[i] && Holds(pixel, c)) return true;
  }
  return false;
}

// Gives every pixel `clear` marks one colour that no other pixel has and
// makes that colour the picture's transparent colour: `hint` when it is
// free, else the first free one of a walk through the colours near it. No
// free colour found: the picture stays as it was.
void PaintClear(Bitmap& picture, const std::vector<std::uint8_t>& clear, Color hint) {
  std::optional<Color> transparent;
  if (!UsedOutside(picture, hint, clear)) transparent = hint;
  for (int step = 1; step < 256 && !transparent; ++step) {
    const Color candidate = MakeColor(RedOf(hint) + step * 7, GreenOf(hint) + step * 13,
                                      BlueOf(hint) + step * 29);
    if (!UsedOutside(picture, candidate, clear)) transparent = candidate;
  }
  if (!transparent) return;
  std::uint8_t* p = picture.Data();
  for (std::size_t i = 0; i < clear.size(); ++i, p += 3) {
    if (!clear[i]) continue;
    p[0] = static_cast<std::uint8_t>(RedOf(*transparent));
    p[1] = static_cast<std::uint8_t>(GreenOf(*transparent));
    p[2] = static_cast<std::uint8_t>(BlueOf(*transparent));
  }
  picture.SetTransparentColor(*transparent);
}

}  // namespace

bool BackgroundMask::Empty() const {
  return std::find(background.begin(), background.end(), 1) == background.end();
}

BackgroundMask FindBackground(const Bitmap& picture, Color key) {
  BackgroundMask mask;
  mask.width = picture.Width();
  mask.height = picture.Height();
  mask.key = key & 0xFFFFFF;
  const int w = mask.width;
  const int h = mask.height;
  mask.background.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  if (picture.Empty()) return mask;

  std::vector<int> stack;
  const auto push = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                          static_cast<std::size_t>(x);
    if (mask.background[i] || !Holds(picture.Row(y) + x * 3, mask.key)) return;
    mask.background[i] = 1;
    stack.push_back(static_cast<int>(i));
  };
  for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{
           {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}}) {
    push(x, y);
  }
  while (!stack.empty()) {
    const int i = stack.back();
    stack.pop_back();
    const int x = i % w;
    const int y = i / w;
    if (x > 0) push(x - 1, y);
    if (x + 1 < w) push(x + 1, y);
    if (y > 0) push(x, y - 1);
    if (y + 1 < h) push(x, y + 1);
  }
  const std::size_t centre = static_cast<std::size_t>(h / 2) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(w / 2);
  if (mask.background[centre]) std::fill(mask.background.begin(), mask.background.end(), 0);
  return mask;
}

void MakeBackgroundTransparent(Bitmap& picture, const BackgroundMask& mask) {
  if (picture.Width() != mask.width || picture.Height() != mask.height || mask.Empty()) return;
  // The pixels that turn transparent are the background the caption left
  // alone: those holding the key. In the usual case no other pixel holds it,
  // and the key itself is the transparent colour with no pixel to change.
  bool any = false;
  bool keyElsewhere = false;
  const std::uint8_t* pixel = picture.Data();
  for (std::size_t i = 0; i < mask.background.size(); ++i, pixel += 3) {
    if (!Holds(pixel, mask.key)) continue;
    if (mask.background[i]) {
      any = true;
    } else {
      keyElsewhere = true;
    }
  }
  if (!any) return;
  if (!keyElsewhere) {
    picture.SetTransparentColor(mask.key);
    return;
  }
  std::vector<std::uint8_t> clear(mask.background.size(), 0);
  pixel = picture.Data();
  for (std::size_t i = 0; i < clear.size(); ++i, pixel += 3) {
    clear[i] = mask.background[i] && Holds(pixel, mask.key);
  }

  PaintClear(picture, clear, mask.key);
}

}  // namespace glintex
