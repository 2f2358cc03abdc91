#include "gui/editor/FloatingWindows.h"

#include <QGuiApplication>
#include <QScreen>

namespace glintex::gui {

namespace {

constexpr const char* kObjectName = "floatingWindows";

}  // namespace

FloatingWindows& FloatingWindows::Of(QWidget& mainWindow, MainForm& form) {
  auto* found = mainWindow.findChild<FloatingWindows*>(QString::fromLatin1(kObjectName),
                                                       Qt::FindDirectChildrenOnly);
  // Owned by the main window, as its other children are.
  return found != nullptr ? *found : *new FloatingWindows(mainWindow, form);
}

FloatingWindows::FloatingWindows(QWidget& mainWindow, MainForm& form)
    : QObject(&mainWindow), mainWindow_(mainWindow), form_(form) {
  setObjectName(QString::fromLatin1(kObjectName));
  form_.placeFloatingWindows = [this] { Place(); };
}

FloatingWindows::~FloatingWindows() { form_.placeFloatingWindows = nullptr; }

void FloatingWindows::Add(QWidget& window, Corner corner) {
  windows_.emplace_back(QPointer<QWidget>(&window), corner);
}

void FloatingWindows::Place() const {
  QScreen* screen = mainWindow_.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  for (const auto& [window, corner] : windows_) {
    if (window == nullptr) continue;
    // A window never sized takes its layout's size before it is measured;
    // one that was sized (or resized by the user) keeps its size.
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    const int left = corner == Corner::TopLeft
                         ? area.left() + kMargin
                         : area.left() + area.width() - window->frameGeometry().width() - kMargin;
    window->move(left, area.top() + kMargin);
  }
}

}  // namespace glintex::gui
