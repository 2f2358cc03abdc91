#pragma once
// Reading a command's arguments in order; every option that takes a value
// checks it and throws UsageError with a clear message.
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "cli/ColorText.h"
#include "cli/Command.h"
#include "project/PageLanguage.h"

namespace glintex::cli {

// Holds a reference to `args`, which must outlive the reader.
class OptionReader {
 public:
  explicit OptionReader(const Args& args) : args_(args) {}
  explicit OptionReader(Args&&) = delete;

  bool Done() const { return next_ >= args_.size(); }
  const std::string& Take() { return args_[next_++]; }

  const std::string& Value(const std::string& option) {
    if (Done()) throw UsageError{option + " needs a value"};
    return Take();
  }

  int Number(const std::string& option, int min, int max) {
    const std::string& text = Value(option);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) {
      throw UsageError{option + " must be a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not \"" + text + "\""};
    }
    return value;
  }

  // A language tag for a page's lang ("en", "de", "pt-BR").
  std::string LanguageTag(const std::string& option) {
    const std::string& text = Value(option);
    if (!IsLanguageTag(text)) {
      throw UsageError{option + " takes a language tag such as en, de or pt-BR, not \"" + text + "\""};
    }
    return text;
  }

  Color Colour(const std::string& option) {
    const std::string& text = Value(option);
    const std::optional<Color> c = ParseColorText(text);
    if (!c) throw UsageError{option + " needs a colour #RRGGBB, not \"" + text + "\""};
    return *c;
  }

 private:
  const Args& args_;
  std::size_t next_ = 0;
};

}  // namespace glintex::cli
