#pragma once
// Puts a window in the middle of the primary screen's work area (the desktop
// without panels), as the program's centred windows and dialogs open.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace glintex::gui {

inline void CentreOnDesktop(QWidget& window) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
}

}  // namespace glintex::gui
