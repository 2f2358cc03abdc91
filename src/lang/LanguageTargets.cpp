/*
 * Expands each built-in table entry into one TextTarget per blank-separated target word. Each
 * entry's text is looked up once through the given LanguageTexts and shared by all of its targets.
 * List items get indices from a counter map, so their numbers follow table order.
 */
#include "lang/LanguageTargets.h"

#include <map>
#include <utility>

namespace glintex {

std::vector<TextTarget> TextTargets(const LanguageTexts& texts) {
  std::vector<TextTarget> out;
  std::map<std::pair<std::string, std::string>, int> nextItem;  // (window, list) -> next index
  for (const LanguageEntry& e : BuiltInTexts()) {
    const std::string text = texts.Text(e);
    const std::string_view targets = e.target;
    std::size_t start = 0;
    while (start < targets.size()) {
      std::size_t end = targets.find(' ', start);
      if (end == std::string_view::npos) end = targets.size();
      std::string target(targets.substr(start, end - start));
      start = end + 1;
      // Leading, trailing or doubled blanks produce empty words, which are skipped.
      if (target.empty()) continue;
      if (target == "message") {
        target = "message." + std::string(e.key);
      } else if (target.find('.') != std::string::npos && !target.ends_with(".hint")) {
        // "alignBox.item" numbers the combo's items; other list roles keep
        // their name. A tool hint ("pencilButton.hint") is one text, unnumbered.
        const std::string list =
            target.ends_with(".item") ? target.substr(0, target.size() - 5) : target;
        // The counter is keyed by window and list, so the same list name in two windows starts at
        // [0] in each. ".item" is dropped from the name, so "alignBox.item" becomes "alignBox[0]",
        // then "alignBox[1]". Other roles keep their full name, as in "navigationList.column[0]".
        target = list + "[" + std::to_string(nextItem[{std::string(e.window), list}]++) + "]";
      }
      out.push_back({std::string(e.window), std::string(e.section), std::string(e.key),
                     std::move(target), text});
    }
  }
  return out;
}

}  // namespace glintex
