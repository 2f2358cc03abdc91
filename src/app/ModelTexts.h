#pragma once
// The language's texts for the models that keep texts of their own and show
// them without a window's help: the editor's questions, warnings and file
// filter, the entry dialog's link types, the Buttons Folder Name dialog, the
// export sub-page's hint in its code box and the download failure message.
#include "lang/LanguageTexts.h"

namespace glintex {

class MainForm;

void ApplyTextsToModels(const LanguageTexts& texts, MainForm& form);

}  // namespace glintex
