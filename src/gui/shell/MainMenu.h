#pragma once
// The main window's menu: every item in its order, named as the program
// names them, with the shortcuts. Hidden items keep their places in the menu
// but are never shown. Qt disables an invisible action, shortcut and all, so
// a hidden item that has a shortcut is an action on the window itself (it
// carries the name, the key and the enabled state) while an invisible
// stand-in, "<name>StandIn", keeps its place in the menu.
#include <QMainWindow>

namespace glintex::gui {

void BuildMainMenu(QMainWindow& window);

}  // namespace glintex::gui
