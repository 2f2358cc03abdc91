/*
 * Builds time_t values from local calendar fields, and sets or reads a file's modification time,
 * so tests can stamp a file with a known local time and compare it back.
 */
#pragma once
// Local wall-clock times for tests of file dates.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

namespace glintex {

inline std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // Lets mktime decide whether daylight saving applies on that date.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

inline void SetModificationTime(const std::filesystem::path& path, std::time_t time) {
  const timespec times[2] = {{time, 0}, {time, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

inline std::time_t ModificationTime(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mtime;
}

}  // namespace glintex
