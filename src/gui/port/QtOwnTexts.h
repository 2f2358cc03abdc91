#pragma once
// The texts that Qt draws itself (the buttons of message boxes, the file,
// colour and font choosers, the edit boxes' context menus) in the language in
// force: Qt's own translation for the locale that the language file names
// ([Language2] Locale, "en" built in), when the system has it installed.
#include <string>

namespace glintex::gui {

// Replaces the Qt translation in use by the one for `locale` ("de", "fr_CA").
// English, an empty locale or one Qt has no translation for leaves Qt's
// English; returns false only for the last.
bool UseQtTextsFor(const std::string& locale);

}  // namespace glintex::gui
