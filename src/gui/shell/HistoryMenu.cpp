/*
 * Mirrors a RecentProjectsMenu model into the File menu. Show redraws only when the model differs
 * from the copy in shown_. It then removes just the actions it inserted last time, kept in
 * inserted_, and inserts new ones; a click on an entry becomes the chosen signal with that entry's
 * path.
 */
#include "gui/shell/HistoryMenu.h"

#include <QAction>
#include <QMenu>

namespace glintex::gui {

HistoryMenu::HistoryMenu(QMenu& file) : QObject(&file), file_(file) {}

void HistoryMenu::Show(const RecentProjectsMenu& model) {
  if (model.entries == shown_.entries && model.separatorBefore == shown_.separatorBefore &&
      model.separatorAfter == shown_.separatorAfter) {
    return;
  }
  for (QAction* item : inserted_) {
    file_.removeAction(item);
    // Deletion is deferred because Show can run in the Refresh that follows an entry's own
    // triggered signal, while that action is still in use.
    item->deleteLater();
  }
  inserted_.clear();
  shown_ = model;

  QList<QAction*> items;
  const auto separator = [&] {
    auto* line = new QAction(&file_);
    line->setSeparator(true);
    items << line;
  };
  if (model.separatorBefore) separator();
  for (const RecentProjectEntry& entry : model.entries) {
    auto* item = new QAction(QString::fromStdString(entry.caption), &file_);
    const std::string path = entry.path;
    connect(item, &QAction::triggered, this, [this, path] { emit chosen(path); });
    items << item;
  }
  if (model.separatorAfter) separator();

  const QList<QAction*> existing = file_.actions();
  // kPosition counts every action, hidden ones included; past the end, insertActions appends.
  QAction* before = RecentProjectsMenu::kPosition < existing.size()
                        ? existing.at(RecentProjectsMenu::kPosition)
                        : nullptr;
  file_.insertActions(before, items);
  inserted_ = items;
}

}  // namespace glintex::gui
