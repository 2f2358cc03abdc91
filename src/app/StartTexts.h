#pragma once
// The texts of the start-up window: it appears before the program folder is
// prepared, so it reads the language chosen in the last run straight from
// the settings file. Anything missing or unreadable gives the built-in texts.
#include "lang/LanguageTexts.h"
#include "project/ProgramEnvironment.h"

namespace glintex {

LanguageTexts StartTexts(const ProgramEnvironment& env);

}  // namespace glintex
