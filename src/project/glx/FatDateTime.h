#pragma once
// The packed date-time of FAT directory entries, in local time: the date in
// the high 16 bits (day 0-4, month 5-8, year - 1980 9-15), the time in the
// low 16 bits (seconds / 2 0-4, minutes 5-10, hours 11-15). Project files
// store it as a signed 32-bit number; -1 stands for "no time".
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>

namespace glintex {

inline constexpr std::int32_t kNoFatStamp = -1;

// Odd seconds round down. kNoFatStamp outside 1980-2107.
std::int32_t FatStampFromTime(std::time_t time);

// Empty for kNoFatStamp and for any stamp that is not a real date and time.
std::optional<std::time_t> TimeFromFatStamp(std::int32_t stamp);

// The last-write time of `path` (symbolic links followed); kNoFatStamp when
// it cannot be read.
std::int32_t FileFatStamp(const std::filesystem::path& path);

}  // namespace glintex
