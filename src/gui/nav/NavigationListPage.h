#pragma once
// Sub-page "listPage" of the navigation wizard: the group " Navigation " with
// the report list `navigationList` (sub-entries indented under their entry),
// the command buttons, the " Type " pair and the " Space " slider. Every click goes to the core's NavigationList handler;
// the page then redraws from the core's entries, selection and layout.
#include <QWidget>
#include <vector>

#include "app/MainForm.h"
#include "gui/port/HandlerCall.h"

class QRadioButton;
class QLabel;
class QPushButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

namespace glintex::gui {

class NavigationListPage : public QWidget {
  Q_OBJECT

 public:
  // Widths of the list's columns: Caption, URL, Target, Alt.
  static constexpr int kColumnWidths[] = {150, 260, 100, 100};

  NavigationListPage(MainForm& form, HandlerRunner run, QWidget* parent = nullptr);

  void Refresh();
  QTreeWidget* list() const { return list_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* CommandButton(const char* name,
                             void (NavigationList::*handler)(const NavigationListContext&));
  QWidget* LayoutGroups();
  void RefreshColumns();
  void RefreshList();

  MainForm& form_;
  HandlerRunner run_;
  QTreeWidget* list_;
  QRadioButton* horizontalCheck_;
  QRadioButton* verticalCheck_;
  QSlider* spaceSlider_;
  QLabel* spaceLabel_;
  std::vector<ListColumn> shownColumns_;
  std::vector<QTreeWidgetItem*> rowItems_;  // the list's items in the core's row order
  bool refreshing_ = false;
};

}  // namespace glintex::gui
