/*
 * Makes and recognises random letter runs for temporary names, all drawn from one shared
 * generator.
 */
#include "base/TempNames.h"

#include <mutex>
#include <random>

namespace glintex {

std::string RandomTempLetters(std::size_t count) {
  // Seeded once from std::random_device on the first call; the mutex serialises every draw.
  static std::mt19937_64 gen{std::random_device{}()};
  static std::mutex genMutex;
  const std::lock_guard lock(genMutex);
  std::string s;
  for (std::size_t i = 0; i < count; ++i) s += kTempNameLetters[gen() % kTempNameLetters.size()];
  return s;
}

bool IsTempLetters(std::string_view text, std::size_t count) {
  return text.size() == count && text.find_first_not_of(kTempNameLetters) == std::string_view::npos;
}

}  // namespace glintex
