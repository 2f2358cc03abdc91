#pragma once
// Puts a window's texts on its controls, from the built-in table by target:
// a control's object name, "caption" for the window title, "<control>.hint"
// for its tool hint, or a list role ("<combo>.item", "<list>.item",
// "navigationList.column", "creditsText.line"). Targets that name the core's
// own state (status texts, messages) are not a window's to set.
#include <QStringList>
#include <QWidget>
#include <string_view>

#include "lang/LanguageTexts.h"

namespace glintex::gui {

// Returns the control names of the table that the window does not hold.
QStringList ApplyTexts(QWidget& window, std::string_view windowName, const LanguageTexts& texts);

// The object named `name` that belongs to `window` itself, not to a window
// parented to it (dialogs share control names such as "cancelButton").
QObject* FindInWindow(QWidget& window, const QString& name);

// As FindInWindow, but a name the window does not hold throws
// std::logic_error: for the names the program itself wires.
QObject& ControlInWindow(QWidget& window, const QString& name);

}  // namespace glintex::gui
