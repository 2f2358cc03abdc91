/*
 * Converts between time_t and the packed FAT date-time. Packing goes through localtime_r, and
 * unpacking checks every field and rebuilds the time with mktime. FileFatStamp packs a file's
 * modification time.
 */
#include "project/glx/FatDateTime.h"

#include <sys/stat.h>

namespace glintex {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::int32_t FatStampFromTime(std::time_t time) {
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return kNoFatStamp;
  const int year = local.tm_year + 1900;
  // Seven year bits hold 0..127 after 1980. A year from 2044 on sets the top bit and the stamp
  // turns negative, yet never -1, which would need month bits of 15.
  if (year < 1980 || year > 2107) return kNoFatStamp;
  const int seconds = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second
  // Example: 2024-03-15 13:45:31 packs to date (44<<9)|(3<<5)|15 = 22639 and clock
  // (13<<11)|(45<<5)|15 = 28079; the odd second is lost.
  const std::uint32_t date = static_cast<std::uint32_t>(
      ((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  const std::uint32_t clock = static_cast<std::uint32_t>(
      (local.tm_hour << 11) | (local.tm_min << 5) | (seconds / 2));
  return static_cast<std::int32_t>((date << 16) | clock);
}

std::optional<std::time_t> TimeFromFatStamp(std::int32_t stamp) {
  const auto packed = static_cast<std::uint32_t>(stamp);
  const int date = static_cast<int>(packed >> 16);
  const int clock = static_cast<int>(packed & 0xFFFF);
  const int year = 1980 + (date >> 9);
  const int month = (date >> 5) & 0x0F;
  const int day = date & 0x1F;
  const int hour = clock >> 11;
  const int minute = (clock >> 5) & 0x3F;
  const int second = (clock & 0x1F) * 2;
  // The bit fields allow up to 31 hours, 63 minutes and 62 seconds, so each is checked. The month
  // is checked before DaysInMonth indexes its table. kNoFatStamp unpacks to month 15 and fails
  // here.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59) {
    return std::nullopt;
  }
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;  // let the zone rules decide, as the stamp was taken
  const std::time_t time = std::mktime(&local);
  if (time == static_cast<std::time_t>(-1)) return std::nullopt;
  return time;
}

std::int32_t FileFatStamp(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return kNoFatStamp;
  return FatStampFromTime(info.st_mtime);
}

}  // namespace glintex
