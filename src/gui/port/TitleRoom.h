#pragma once
// Keeps a dialog at least as wide as its title needs in a window manager's
// title bar, so a language with long words (German's compounds) never sees
// its title cut off. The room follows every change of the title.
#include <QString>

class QFont;
class QWidget;

namespace glintex::gui {

// The width a title bar needs to show `title` whole: the text in the bold
// face title bars use, plus the icon and the buttons beside it.
int TitleBarWidth(const QString& title, const QFont& font);

// Gives `window` a minimum width of TitleBarWidth of its title, now and after
// each title change. The window's layout must be a QVBoxLayout (its widest
// row is the window's width); other layouts are left alone.
void KeepTitleWhole(QWidget& window);

}  // namespace glintex::gui
