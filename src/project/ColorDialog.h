#pragma once
// The program's shared colour dialog as the core keeps it, and its side file
// "color.cld": a component stream of a TColorDialog named ColorDialog with
// Color, CustomColors.Strings ("ColorA=XXXXXX" ... "ColorP=XXXXXX", the
// 0x00BBGGRR value as six upper-case hex digits) and Options.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "picture/Color.h"

namespace glintex {

struct ColorDialogState {
  static constexpr int kCustomColorCount = 16;

  glintex::Color Color = 0x000000;  // the colour last chosen
  // Slots the user never filled are white, as in the platform's dialog.
  std::array<glintex::Color, kCustomColorCount> CustomColors = MakeWhite();
  std::vector<std::string> Options = {"cdFullOpen", "cdSolidColor", "cdAnyColor"};

  bool operator==(const ColorDialogState&) const = default;

 private:
  static std::array<glintex::Color, kCustomColorCount> MakeWhite() {
    std::array<glintex::Color, kCustomColorCount> a{};
    a.fill(0xFFFFFF);
    return a;
  }
};

// Applies what a "color.cld" stream holds to `dialog`; properties missing
// from the stream keep their value. CustomColors.Strings, when present,
// replaces all sixteen slots (slots it does not name become white); hex
// digits are read in either case, and an entry or Color value that names no
// 24-bit colour is skipped. Throws ComponentStreamError for a damaged stream
// or one that is not a TColorDialog.
void ReadColorDialog(std::string_view stream, ColorDialogState& dialog);

// The "color.cld" stream of `dialog`. Color is written as a colour name when
// it has one, else as an integer, and left out when black (its default).
std::string WriteColorDialog(const ColorDialogState& dialog);

}  // namespace glintex
