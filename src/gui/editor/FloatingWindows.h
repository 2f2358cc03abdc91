#pragma once
// The editor's floating windows and where they go each time the editor page
// is entered: the Preview window at (10, 10) of the screen, the Effects
// window at its top right (left = screen width - window width - 10, top =
// 10). One per main window; the core reaches it through MainForm's
// placeFloatingWindows, which it sets while it lives.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include "app/MainForm.h"

namespace glintex::gui {

class FloatingWindows : public QObject {
  Q_OBJECT

 public:
  enum class Corner { TopLeft, TopRight };
  static constexpr int kMargin = 10;

  // The main window's one instance, made at the first call.
  static FloatingWindows& Of(QWidget& mainWindow, MainForm& form);
  ~FloatingWindows() override;

  // `window` is placed at `corner` from now on; a deleted window is skipped.
  void Add(QWidget& window, Corner corner);
  // Puts every window at its place on the main window's screen.
  void Place() const;

 private:
  FloatingWindows(QWidget& mainWindow, MainForm& form);

  QWidget& mainWindow_;
  MainForm& form_;
  std::vector<std::pair<QPointer<QWidget>, Corner>> windows_;
};

}  // namespace glintex::gui
