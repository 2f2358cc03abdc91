#pragma once
// The recent projects in the File menu: the entries of the core's history
// model, inserted at the model's position (hidden items counted) between
// their separators, and replaced whenever the model changes. A click on an
// entry reports its project file.
#include <QList>
#include <QObject>
#include <string>

#include "project/RecentProjects.h"

class QAction;
class QMenu;

namespace glintex::gui {

class HistoryMenu : public QObject {
  Q_OBJECT

 public:
  explicit HistoryMenu(QMenu& file);

  // Shows `model`; nothing changes when it is what the menu shows.
  void Show(const RecentProjectsMenu& model);
  const QList<QAction*>& Inserted() const { return inserted_; }

 signals:
  void chosen(const std::string& file);

 private:
  QMenu& file_;
  RecentProjectsMenu shown_;
  QList<QAction*> inserted_;  // entries and separators, in menu order
};

}  // namespace glintex::gui
