/*
 * Stores and restores the values of the kOsnovaSection section of an INI: WriteOsnova rewrites
 * that section whole, ReadOsnova reads it back with defaults and range checks, and
 * HorizontalFromTypehv turns the stored orientation into a yes, no or unknown.
 */
#include "project/OsnovaMember.h"

#include <algorithm>

#include "project/ColorNames.h"

namespace glintex {
namespace {

constexpr Color kCanvasDefault = 0xFFFFFF;
constexpr int kSpaceDefault = 4;
constexpr int kSpaceMin = 0;
constexpr int kSpaceMax = 25;
constexpr int kTypehvDefault = 1;
constexpr int kAlignCount = 3;  // Center, Left, Right

}  // namespace

void WriteOsnova(IniFile& ini, const OsnovaValues& values) {
  // Erasing first drops keys left from earlier writes, so the section holds exactly these keys in
  // this order, written anew at the end of the file.
  ini.EraseSection(kOsnovaSection);
  ini.WriteInteger(kOsnovaSection, "itenum", values.itenum);
  ini.WriteInteger(kOsnovaSection, "canvas", static_cast<int>(values.canvas));
  ini.WriteInteger(kOsnovaSection, "space", values.space);
  ini.WriteInteger(kOsnovaSection, "typehv", values.typehv);
  ini.WriteInteger(kOsnovaSection, "cbalign", values.cbalign);
  ini.WriteString(kOsnovaSection, "bffpath", values.bffpath);
  ini.WriteString(kOsnovaSection, "map", values.map);
}

OsnovaValues ReadOsnova(const IniFile& ini) {
  OsnovaValues v;
  v.itenum = ini.ReadInteger(kOsnovaSection, "itenum", 0);
  const int canvas = ini.ReadInteger(kOsnovaSection, "canvas", static_cast<int>(kCanvasDefault));
  // A stored integer that ColorFromStoredInteger turns into no colour falls back to
  // kCanvasDefault, as a missing key does.
  v.canvas = ColorFromStoredInteger(canvas).value_or(kCanvasDefault);
  v.space =
      std::clamp(ini.ReadInteger(kOsnovaSection, "space", kSpaceDefault), kSpaceMin, kSpaceMax);
  v.typehv = ini.ReadInteger(kOsnovaSection, "typehv", kTypehvDefault);
  const int align = ini.ReadInteger(kOsnovaSection, "cbalign", 0);
  // An alignment outside 0..2, such as 3, reads as 0.
  v.cbalign = align >= 0 && align < kAlignCount ? align : 0;
  v.bffpath = ini.ReadString(kOsnovaSection, "bffpath", "");
  v.map = ini.ReadString(kOsnovaSection, "map", "");
  return v;
}

std::optional<bool> HorizontalFromTypehv(int typehv, OpenSource source) {
  // From history any value but 1 means vertical; otherwise only 0 and 1 decide, and 2 gives no
  // answer.
  if (source == OpenSource::History) return typehv == 1;
  if (typehv == 1) return true;
  if (typehv == 0) return false;
  return std::nullopt;
}

}  // namespace glintex
