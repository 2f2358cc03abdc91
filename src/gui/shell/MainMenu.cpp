#include "gui/shell/MainMenu.h"
#include "gui/port/NamedWidget.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <string_view>

namespace glintex::gui {

namespace {

struct MenuItem {
  const char* menu;      // object name of the menu
  const char* name;      // object name of the item; nullptr for a separator
  const char* shortcut;  // portable key text, or nullptr
  bool visible = true;
  const char* text = nullptr;  // English text set here; the language table may replace it
};

constexpr const char* kMenus[] = {"fileMenu", "editMenu", "viewMenu", "optionalMenu", "helpMenu"};

// The order here is menu order, and a nullptr name is a separator. An entry with visible false and
// no shortcut stays in the menu but hidden. One with a shortcut, such as previousButtonsFolderItem
// with Ctrl+F11, goes onto the window, and its menu slot gets previousButtonsFolderItemStandIn.
constexpr MenuItem kItems[] = {
    {"fileMenu", "newProjectItem", "Ctrl+N"},
    {"fileMenu", "openProjectItem", "Ctrl+O"},
    {"fileMenu", "saveItem", "Ctrl+S"},
    {"fileMenu", "saveProjectAsItem", "Ctrl+Shift+S"},
    {"fileMenu", nullptr, nullptr},
    {"fileMenu", "exportToHtmlItem", "Ctrl+E"},
    {"fileMenu", nullptr, nullptr},
    {"fileMenu", "hiddenButtonsFolderItem", nullptr, false},
    {"fileMenu", "previousButtonsFolderItem", "Ctrl+F11", false},
    {"fileMenu", nullptr, nullptr, false},
    {"fileMenu", "hiddenSaveItem", nullptr, false},
    {"fileMenu", "clearHistoryFilesItem", nullptr, false},
    {"fileMenu", nullptr, nullptr},
    {"fileMenu", "exitItem", "Ctrl+Q"},
    {"editMenu", "undoItem", "Ctrl+Z"},
    {"editMenu", "redoItem", "Ctrl+Shift+Z"},
    {"editMenu", nullptr, nullptr},
    {"editMenu", "copyItem", "Ctrl+C"},
    {"editMenu", "pasteItem", "Ctrl+V"},
    {"viewMenu", "buttonsFolderItem", "F12"},
    {"viewMenu", "defaultButtonsFolderItem", "F8"},
    {"viewMenu", nullptr, nullptr},
    {"viewMenu", "htmlFolderItem", nullptr},
    {"optionalMenu", "languagesItem", nullptr},
    {"helpMenu", "gettingStartedItem", "F1", true, "Getting Started"},
    {"helpMenu", nullptr, nullptr},
    {"helpMenu", "aboutItem", nullptr},
};

QAction* NewItem(QMainWindow& window, const MenuItem& entry) {
  auto* item = new QAction(&window);
  if (entry.name == nullptr) {
    item->setSeparator(true);
  } else {
    item->setObjectName(QString::fromLatin1(entry.name));
  }
  if (entry.text != nullptr) item->setText(QString::fromLatin1(entry.text));
  if (entry.shortcut != nullptr) {
    // PortableText reads the table's key text in Qt's platform-independent format.
    QList<QKeySequence> keys = {
        QKeySequence(QString::fromLatin1(entry.shortcut), QKeySequence::PortableText)};
    // Redo answers both keys Linux programs use for it.
    if (std::string_view(entry.name) == "redoItem") keys << QKeySequence(QStringLiteral("Ctrl+Y"));
    item->setShortcuts(keys);
  }
  return item;
}

}  // namespace

void BuildMainMenu(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  // Menus start with no title; only the object name is set, and the lookup below depends on it.
  for (const char* name : kMenus) bar->addMenu(QString())->setObjectName(QString::fromLatin1(name));

  for (const MenuItem& entry : kItems) {
    auto* menu = NamedChild<QMenu>(*bar, QString::fromLatin1(entry.menu));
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
      standIn->setObjectName(item->objectName() + QStringLiteral("StandIn"));
      standIn->setVisible(false);
      menu->addAction(standIn);
    }
  }
}

}  // namespace glintex::gui
