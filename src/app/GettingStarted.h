#pragma once
// Help > Getting Started: the illustrated guide shipped with Glintex
// (guide/getting-started.html in the data folder), found wherever the
// program's data may be and opened in the user's browser.
#include <filesystem>
#include <vector>

#include "lang/LanguageTexts.h"
#include "project/ProgramEnvironment.h"
#include "ui/Ui.h"

namespace glintex {

inline constexpr const char* kGuideFolder = "guide";
inline constexpr const char* kGuidePage = "getting-started.html";

// Where the guide's page may be, in the order it is looked for: beside a
// portable executable (its folder holds "ena.inf"), in <exe dir>/../share/
// glintex (an install, also one moved as a whole), in the configured install
// folder, and in the build tree's data folder. No place appears twice.
std::vector<std::filesystem::path> GettingStartedGuidePlaces(const ProgramEnvironment& env);

// The first of those places that holds the page as a file; empty when none does.
std::filesystem::path FindGettingStartedGuide(const ProgramEnvironment& env);

// The Help item: opens the guide in the browser. A missing page is reported
// with the places looked in, a browser that does not start with the page's path.
void OpenGettingStarted(Ui& ui, const ProgramEnvironment& env, const LanguageTexts& texts);

}  // namespace glintex
