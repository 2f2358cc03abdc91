#pragma once
// The member "osnova.dat": an INI file whose section Default holds the
// project's layout and names, keys in the order written: itenum (number of
// entries, ignored when read), canvas (preview background 0x00BBGGRR in
// decimal), space, typehv (1 horizontal, 0 vertical), cbalign, bffpath (the
// HTML start folder), map (the picture folder's name), and lang (the exported
// page's language) only when the project chose one, so a project without it
// is written as it always was.
#include <optional>
#include <string>

#include "picture/Color.h"
#include "project/CaptionAlign.h"
#include "project/IniFile.h"

namespace glintex {

inline constexpr const char* kLayoutSection = "Default";

// Where an open was started; the two read orientation differently.
enum class OpenSource { Dialog, History };

struct LayoutMemberValues {
  int entryCount = 0;
  Color canvas = 0xFFFFFF;
  int space = 4;
  int orientation = 1;
  CaptionAlign align = CaptionAlign::Center;
  std::string htmlStartFolder;
  std::string buttonsFolderName;
  std::string pageLanguage;  // empty: the language of the program's texts
  bool operator==(const LayoutMemberValues&) const = default;
};

// Erases section Default (so no stale key survives) and writes every key in
// order. Throws std::invalid_argument for a text with a line break.
void WriteLayoutMember(IniFile& ini, const LayoutMemberValues& values);

// Every key with its read default when missing or not a number. Values the
// controls cannot take are brought back to what they show: space is kept
// within 0..25, an align index other than 0..2 reads as 0 (Center), a
// canvas that names no colour reads as white, a lang that is no language tag
// reads as none. orientation is returned as stored.
LayoutMemberValues ReadLayoutMember(const IniFile& ini);

// What orientation does to the orientation boxes: true checks Horizontal, false
// checks Vertical, nullopt leaves both as they are. From the open dialog 1
// and 0 count and other values change nothing; from the history 1 is
// horizontal and every other value vertical.
std::optional<bool> HorizontalFromOrientation(int orientation, OpenSource source);

}  // namespace glintex
