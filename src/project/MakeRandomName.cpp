/*
 * Builds random twelve-character names: DrawName takes characters from draws below 43, and
 * MakeRandomName draws whole names again until the caller's test, or a look into the buttons
 * folder, finds one free.
 */
#include "project/MakeRandomName.h"

#include <system_error>

namespace glintex {
namespace {

constexpr std::size_t kNameLength = 12;
constexpr std::size_t kUnderscoreAt = 8;

std::string DrawName(RandomSource& random) {
  std::string name;
  while (name.size() < kNameLength) {
    // Every position uses one draw, even the underscore's, where it is dropped; r = 18 gives 'A',
    // while r = 0 gives '/', which is skipped and drawn again, as is a leading digit.
    const std::uint32_t r = random.NextBelow(43);
    if (name.size() == kUnderscoreAt) {
      name += '_';
      continue;
    }
    const char c = static_cast<char>(r + 47);  // '/' .. 'Y'
    const bool digit = c >= '0' && c <= '9';
    const bool letter = c >= 'A' && c <= 'Z';
    if (letter || (digit && !name.empty())) name += c;
  }
  return name;
}

}  // namespace

std::string MakeRandomName(RandomSource& random,
                           const std::function<bool(const std::string&)>& isTaken) {
  std::string name = DrawName(random);
  while (isTaken(name)) name = DrawName(random);
  return name;
}

std::string MakeRandomName(RandomSource& random, const std::filesystem::path& buttonsFolder) {
  return MakeRandomName(random, [&buttonsFolder](const std::string& name) {
    std::error_code ec;
    // When the check itself fails, exists returns false and the name counts as free.
    return std::filesystem::exists(buttonsFolder / name, ec);
  });
}

}  // namespace glintex
