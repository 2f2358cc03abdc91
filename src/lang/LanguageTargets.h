#pragma once
// Where every text goes when a window applies the language: one line per
// target of the built-in table, with the text it receives. A table entry
// that serves several controls gives one line for each; the items of a
// drop-down, the list's columns and the About box's lines are numbered in
// table order ("alignBox[0]", "navigationList.column[0]"); a tool hint keeps
// its target ("pencilButton.hint"); message texts are named after their keys
// ("message.Pasteasnewimage").
#include <string>
#include <vector>

#include "lang/LanguageTexts.h"

namespace glintex {

struct TextTarget {
  std::string window;   // "MainForm", "EntryDialog", ...
  std::string section;
  std::string key;
  std::string target;   // control, "caption", numbered item, or core field
  std::string text;
};

std::vector<TextTarget> TextTargets(const LanguageTexts& texts);

}  // namespace glintex
