#pragma once
// The navigation list view's columns as the language in force heads them:
// "Caption" 150, "URL" 260, "Target" 100, "Alt" 100 pixels (section
// Navigate of the language file). The list rebuilds them whenever the
// language is applied; an opened project may replace them with its own.
#include <vector>

#include "lang/LanguageTexts.h"
#include "project/glx/ListMember.h"

namespace glintex {

std::vector<ListColumn> NavigationListColumns(const LanguageTexts& texts);

}  // namespace glintex
