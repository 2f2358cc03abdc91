/*
 * Builds the menu bar from a flat table: the named menus are made first with empty titles, then
 * each table row becomes an action appended to its menu in table order. Captions come later from
 * the language texts, matched by object name, which is why every menu and item gets one.
 */
#include "gui/MainMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace glintex::gui {

namespace {

struct MenuItem {
  const char* menu;      // object name of the menu
  const char* name;      // object name of the item; nullptr for a separator
  const char* shortcut;  // portable key text, or nullptr
  bool visible = true;
};

// Left-to-right order on the bar; every menu named in kItems must be listed here, since
// BuildMainMenu uses the menu it looks up without a check.
constexpr const char* kMenus[] = {"File2", "Edit2", "Edit1", "Optional1", "Help1"};

constexpr MenuItem kItems[] = {
    {"File2", "New1", nullptr},
    {"File2", "OpenProject1", nullptr},
    {"File2", "Save3", "Ctrl+S"},
    {"File2", "SAve2", nullptr},
    {"File2", nullptr, nullptr},
    {"File2", "ExporttoHTML1", "Ctrl+E"},
    {"File2", nullptr, nullptr},
    {"File2", "Buttonsfolder1", nullptr, false},
    {"File2", "SAveProjectAs1", "Ctrl+F11", false},
    {"File2", nullptr, nullptr, false},
    {"File2", "Save1", nullptr, false},
    {"File2", "ClearHistoryFiles1", nullptr, false},
    {"File2", nullptr, nullptr},
    {"File2", "Exit1", nullptr},
    {"Edit2", "Copy1", "Ctrl+C"},
    {"Edit2", "Paste1", "Ctrl+V"},
    {"Edit1", "ButtonsFolder2", "F12"},
    {"Edit1", "DefaultButtonsFolder1", "F8"},
    {"Edit1", nullptr, nullptr},
    {"Edit1", "HTMLFolder1", nullptr},
    {"Optional1", "LaNGUAGES1", nullptr},
    {"Help1", "About1", nullptr},
};

QAction* NewItem(QMainWindow& window, const MenuItem& entry) {
  auto* item = new QAction(&window);
  // A separator gets no object name, so lookups by name never find it.
  if (entry.name == nullptr) {
    item->setSeparator(true);
  } else {
    item->setObjectName(QString::fromLatin1(entry.name));
  }
  if (entry.shortcut != nullptr) {
    item->setShortcut(
        QKeySequence(QString::fromLatin1(entry.shortcut), QKeySequence::PortableText));
  }
  return item;
}

}  // namespace

void BuildMainMenu(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  for (const char* name : kMenus) bar->addMenu(QString())->setObjectName(QString::fromLatin1(name));

  for (const MenuItem& entry : kItems) {
    auto* menu = bar->findChild<QMenu*>(QString::fromLatin1(entry.menu));
    // Items belong to the window, so its texts and shortcuts find them.
    QAction* item = NewItem(window, entry);
    if (entry.visible) {
      menu->addAction(item);
    } else if (entry.shortcut == nullptr) {
      item->setVisible(false);
      menu->addAction(item);
    } else {
      window.addAction(item);
      auto* standIn = new QAction(&window);
      standIn->setObjectName(item->objectName() + QStringLiteral("Item"));
      standIn->setVisible(false);
      menu->addAction(standIn);
    }
  }
}

}  // namespace glintex::gui
