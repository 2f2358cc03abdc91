#pragma once
// The member files of a project, in container order after the marker, and
// the component names their streams carry. Members are matched without
// regard to letter case when a project is opened.
namespace glintex {

inline constexpr const char* kMarkerFile = "ena.inf";  // in the program folder
inline constexpr const char* kNormalFontMember = "FontFileA.dat";
inline constexpr const char* kOverFontMember = "FontFileB.dat";
inline constexpr const char* kLayoutMember = "osnova.dat";
inline constexpr const char* kListMember = "listfile.dat";
inline constexpr const char* kNormalPictureMember = "slikaa.png";
inline constexpr const char* kOverPictureMember = "slikab.png";
// Only in a project whose bar has drop-downs; a reader that does not know it
// keeps it as an unknown member.
inline constexpr const char* kSubEntriesMember = "subentries.dat";
// Only in a project whose sub-menu buttons have templates of their own.
inline constexpr const char* kSubMenuNormalPictureMember = "submenua.png";
inline constexpr const char* kSubMenuOverPictureMember = "submenub.png";

inline constexpr const char* kNormalFontDialog = "FontDialognormal";
inline constexpr const char* kOverFontDialog = "FontDialogOver";
inline constexpr const char* kNavigationList = "navilist";

}  // namespace glintex
