/*
 * Maps LayoutMemberValues to and from section Default of the layout INI file. WriteLayoutMember
 * clears the section and writes each field under its stored key. ReadLayoutMember reads each key
 * back with a default and brings values the controls cannot show into range.
 * HorizontalFromOrientation then turns the stored orientation into an action on the orientation
 * boxes, and that action depends on where the open was started.
 */
#include "project/glx/LayoutMember.h"

#include <algorithm>

#include "project/PageLanguage.h"
#include "project/stream/ColorNames.h"

namespace glintex {
namespace {

// These read defaults equal the member initialisers of LayoutMemberValues, so a member with no
// keys reads as a default-constructed value.
constexpr Color kCanvasDefault = 0xFFFFFF;
constexpr int kSpaceDefault = 4;
constexpr int kSpaceMin = 0;
constexpr int kSpaceMax = 25;
constexpr int kOrientationDefault = 1;

}  // namespace

void WriteLayoutMember(IniFile& ini, const LayoutMemberValues& values) {
  // Erasing first means a key from an earlier write, such as a lang the project no longer has,
  // cannot remain beside the new keys.
  ini.EraseSection(kLayoutSection);
  ini.WriteInteger(kLayoutSection, "itenum", values.entryCount);
  ini.WriteInteger(kLayoutSection, "canvas", static_cast<int>(values.canvas));
  ini.WriteInteger(kLayoutSection, "space", values.space);
  ini.WriteInteger(kLayoutSection, "typehv", values.orientation);
  ini.WriteInteger(kLayoutSection, "cbalign", AlignIndex(values.align));
  ini.WriteString(kLayoutSection, "bffpath", values.htmlStartFolder);
  ini.WriteString(kLayoutSection, "map", values.buttonsFolderName);
  // Leaving lang out when empty keeps the member byte for byte like one written without a
  // language.
  if (!values.pageLanguage.empty()) ini.WriteString(kLayoutSection, "lang", values.pageLanguage);
}

LayoutMemberValues ReadLayoutMember(const IniFile& ini) {
  LayoutMemberValues v;
  v.entryCount = ini.ReadInteger(kLayoutSection, "itenum", 0);
  const int canvas = ini.ReadInteger(kLayoutSection, "canvas", static_cast<int>(kCanvasDefault));
  // A stored integer that ColorFromStoredInteger does not accept reads as white, not as the raw
  // number.
  v.canvas = ColorFromStoredInteger(canvas).value_or(kCanvasDefault);
  // For example, a stored 40 reads as 25 and a stored -3 as 0.
  v.space =
      std::clamp(ini.ReadInteger(kLayoutSection, "space", kSpaceDefault), kSpaceMin, kSpaceMax);
  v.orientation = ini.ReadInteger(kLayoutSection, "typehv", kOrientationDefault);
  v.align = CaptionAlignFromIndex(ini.ReadInteger(kLayoutSection, "cbalign", 0))
                .value_or(CaptionAlign::Center);
  v.htmlStartFolder = ini.ReadString(kLayoutSection, "bffpath", "");
  v.buttonsFolderName = ini.ReadString(kLayoutSection, "map", "");
  v.pageLanguage = ini.ReadString(kLayoutSection, "lang", "");
  // A stored text that IsLanguageTag refuses reads as no language rather than reaching the
  // exported page.
  if (!IsLanguageTag(v.pageLanguage)) v.pageLanguage.clear();
  return v;
}

std::optional<bool> HorizontalFromOrientation(int orientation, OpenSource source) {
  // From the history only 1 is horizontal, so 0, 2 or -5 all check Vertical.
  if (source == OpenSource::History) return orientation == 1;
  // From the open dialog only 1 and 0 decide; a stored 2 returns nullopt and leaves both boxes
  // unchanged.
  if (orientation == 1) return true;
  if (orientation == 0) return false;
  return std::nullopt;
}

}  // namespace glintex
