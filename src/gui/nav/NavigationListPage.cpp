/*
 * Shows the core's NavigationList (form_.navigation) as a two-level QTreeWidget, with command
 * buttons, a horizontal/vertical radio pair and a space slider. Each user action is wrapped in
 * run_ and calls a NavigationList handler; Refresh rebuilds the widgets from the core's entries,
 * selection and layout. Refresh sets refreshing_ for its whole run, so the selection and slider
 * signals it raises are not sent back to the core. rowItems_ flattens the tree into the core's row
 * order, with each entry followed by its sub-entries. That is how a selected item becomes a row
 * index, and how the core's selected row becomes an item again.
 */
#include "gui/nav/NavigationListPage.h"

#include <QRadioButton>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>
#include "gui/port/NamedWidget.h"

namespace glintex::gui {

namespace {

// Fixed size in pixels of each command button, so the button column keeps an even width.
constexpr int kButtonWidth = 105;
constexpr int kButtonHeight = 30;

}  // namespace

NavigationListPage::NavigationListPage(MainForm& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent),
      form_(form),
      run_(std::move(run)),
      list_(Named(new QTreeWidget(this), "navigationList")),
      horizontalCheck_(Named(new QRadioButton(this), "horizontalCheck")),
      verticalCheck_(Named(new QRadioButton(this), "verticalCheck")),
      spaceSlider_(Named(new QSlider(Qt::Horizontal, this), "spaceSlider")),
      spaceLabel_(Named(new QLabel(this), "spaceLabel")) {
  setObjectName(QStringLiteral("listPage"));

  // Starting columns from kColumnWidths. RefreshColumns replaces them once the core supplies
  // non-empty columns.
  list_->setColumnCount(static_cast<int>(std::size(kColumnWidths)));
  for (int i = 0; i < list_->columnCount(); ++i) {
    list_->header()->resizeSection(i, kColumnWidths[i]);
  }
  // Widths stay as set, and columns cannot be reordered, so column indices keep matching
  // ShowEntry's.
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionsMovable(false);
  // Sub-entries sit indented under their entry, always shown.
  list_->setRootIsDecorated(false);
  // Sub-entries cannot be collapsed; RefreshList expands every entry that has any.
  list_->setItemsExpandable(false);
  list_->setIndentation(20);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Hot tracking: the row under the mouse lights up and the pointer is a hand.
  list_->setMouseTracking(true);
  list_->viewport()->setAttribute(Qt::WA_Hover);
  // Mouse events go to the viewport, not to the tree, so the filter watches the viewport.
  list_->viewport()->installEventFilter(this);
  // Turns the first selected item into its index in rowItems_. No selection, or an item not in
  // rowItems_, sends nullopt. Example: if entry 0 has two sub-entries, the first sub-entry of
  // entry 1 is row 4 (0 entry, 1–2 subs, 3 entry, 4 sub).
  connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (refreshing_) return;
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    std::optional<std::size_t> row;
    if (!chosen.isEmpty()) {
      const auto found = std::find(rowItems_.begin(), rowItems_.end(), chosen.first());
      if (found != rowItems_.end()) row = static_cast<std::size_t>(found - rowItems_.begin());
    }
    run_([this, row] { form_.navigation.Select(row); });
  });

  // The slider spans the core's space limits, and each step and tick is one unit.
  spaceSlider_->setRange(NavigationList::kSpaceMin, NavigationList::kSpaceMax);
  spaceSlider_->setSingleStep(1);
  spaceSlider_->setPageStep(1);
  spaceSlider_->setTickPosition(QSlider::TicksBelow);
  spaceSlider_->setTickInterval(1);
  // valueChanged also fires for Refresh's setValue; refreshing_ drops that case.
  connect(spaceSlider_, &QSlider::valueChanged, this, [this](int position) {
    if (refreshing_) return;
    run_([this, position] { form_.navigation.OnSpaceChange(position); });
  });
  // clicked, unlike toggled, is not raised by Refresh's setChecked.
  connect(horizontalCheck_, &QRadioButton::clicked, this,
          [this] { run_([this] { form_.navigation.OnHorizontalClicked(); }); });
  connect(verticalCheck_, &QRadioButton::clicked, this,
          [this] { run_([this] { form_.navigation.OnVerticalClicked(); }); });

  auto* buttons = new QVBoxLayout;
  // Each button calls its handler with the context built at click time.
  buttons->addWidget(CommandButton("addButton", &NavigationList::OnAddClicked));
  buttons->addWidget(CommandButton("removeButton", &NavigationList::OnRemoveClicked));
  buttons->addWidget(CommandButton("moveUpButton", &NavigationList::OnMoveUpClicked));
  buttons->addWidget(CommandButton("moveDownButton", &NavigationList::OnMoveDownClicked));
  buttons->addWidget(CommandButton("editEntryButton", &NavigationList::OnEditClicked));
  buttons->addWidget(CommandButton("makeSubEntryButton", &NavigationList::OnMakeSubEntryClicked));
  buttons->addWidget(CommandButton("moveOutButton", &NavigationList::OnMoveOutClicked));
  buttons->addStretch();

  auto* group = Named(new QGroupBox(this), "navigationGroup");
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setSpacing(10);
  grid->addWidget(list_, 0, 0);
  grid->addLayout(buttons, 0, 1);
  grid->addWidget(LayoutGroups(), 1, 0);
  // Row 0 takes the extra height, so the list grows and the layout groups stay compact.
  grid->setRowStretch(0, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(group);

  Refresh();
}

// The handler is a member pointer invoked on form_.navigation. form_.NavigationContext() is
// evaluated inside run_, so it reflects the state at the moment of the click.
QPushButton* NavigationListPage::CommandButton(
    const char* name, void (NavigationList::*handler)(const NavigationListContext&)) {
  auto* button = Named(new QPushButton(this), name);
  button->setFixedSize(kButtonWidth, kButtonHeight);
  connect(button, &QPushButton::clicked, this,
          [this, handler] { run_([this, handler] { (form_.navigation.*handler)(form_.NavigationContext()); }); });
  return button;
}

QWidget* NavigationListPage::LayoutGroups() {
  auto* row = new QWidget(this);
  auto* typeGroup = Named(new QGroupBox(row), "typeGroup");
  auto* type = new QHBoxLayout(typeGroup);
  type->addWidget(horizontalCheck_);
  type->addSpacing(16);
  type->addWidget(verticalCheck_);
  type->addStretch();

  auto* spaceGroup = Named(new QGroupBox(row), "spaceGroup");
  auto* space = new QHBoxLayout(spaceGroup);
  // The label is never narrower than three digits, so the slider does not shift as the value
  // changes.
  spaceLabel_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")));
  spaceLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  space->addWidget(spaceLabel_);
  space->addSpacing(6);
  space->addWidget(spaceSlider_, 1);

  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  layout->addWidget(typeGroup, 1);
  layout->addWidget(spaceGroup, 1);
  return row;
}

// Columns come before rows so that the rows fill the right column count. Every signal raised in
// between is ignored through refreshing_.
void NavigationListPage::Refresh() {
  refreshing_ = true;
  const NavigationList& navigation = form_.navigation;
  RefreshColumns();
  RefreshList();
  horizontalCheck_->setChecked(navigation.HorizontalChecked());
  verticalCheck_->setChecked(navigation.VerticalChecked());
  spaceSlider_->setValue(navigation.Space());
  spaceLabel_->setText(QString::fromStdString(navigation.SpaceLabel()));
  refreshing_ = false;
}

// Empty core columns leave the current ones. Equal columns also return early, so widths the user
// dragged survive refreshes that bring the same columns.
void NavigationListPage::RefreshColumns() {
  // The headings the language gives or an opened project brought; widths
  // the user dragged stay until the core's columns change.
  const std::vector<ListColumn>& columns = form_.listColumns;
  if (columns.empty() || columns == shownColumns_) return;
  shownColumns_ = columns;
  QStringList headings;
  for (const ListColumn& column : columns) headings << QString::fromStdString(column.Caption);
  list_->setColumnCount(static_cast<int>(columns.size()));
  list_->setHeaderLabels(headings);
  for (int i = 0; i < list_->columnCount(); ++i) {
    list_->header()->resizeSection(i, columns[static_cast<std::size_t>(i)].Width);
  }
}

namespace {

// Columns 0 to 3 are Caption, URL, Target and Alt, the core's column order.
void ShowEntry(QTreeWidgetItem* item, const NavItem& entry) {
  item->setText(0, QString::fromStdString(entry.Caption));
  item->setText(1, QString::fromStdString(entry.URL));
  item->setText(2, QString::fromStdString(entry.Target));
  item->setText(3, QString::fromStdString(entry.Alt));
}

// Gives `parent` exactly `count` children (or the list `count` top-level
// items), keeping the items that are there so a long list redraws quickly.
void ResizeChildren(QTreeWidget* list, QTreeWidgetItem* parent, int count) {
  // Counts children of `parent`, or top-level items when `parent` is null.
  auto have = [&] { return parent ? parent->childCount() : list->topLevelItemCount(); };
  while (have() > count) {
    // Taking an item detaches it from the tree, and the unique_ptr deletes it at the end of each
    // pass. Items are removed from the end so the indices of the ones kept stay the same.
    const std::unique_ptr<QTreeWidgetItem> removed(
        parent ? parent->takeChild(have() - 1) : list->takeTopLevelItem(have() - 1));
  }
  while (have() < count) {
    if (parent) {
      // The constructor appends the item to its parent or to the list, which then owns it.
      new QTreeWidgetItem(parent);
    } else {
      new QTreeWidgetItem(list);
    }
  }
}

}  // namespace

// Reuses the existing items and rebuilds rowItems_ in the core's order, each entry followed by its
// sub-entries.
void NavigationListPage::RefreshList() {
  const std::vector<NavItem>& entries = form_.navigation.Entries();
  ResizeChildren(list_, nullptr, static_cast<int>(entries.size()));
  rowItems_.clear();
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    const NavItem& entry = entries[static_cast<std::size_t>(i)];
    QTreeWidgetItem* item = list_->topLevelItem(i);
    ShowEntry(item, entry);
    rowItems_.push_back(item);
    ResizeChildren(list_, item, static_cast<int>(entry.subEntries.size()));
    for (int m = 0; m < item->childCount(); ++m) {
      ShowEntry(item->child(m), entry.subEntries[static_cast<std::size_t>(m)]);
      rowItems_.push_back(item->child(m));
    }
    // The user cannot expand entries, so entries with children are opened here.
    if (item->childCount() > 0) item->setExpanded(true);
  }
  const std::optional<std::size_t> selected = form_.navigation.Selected();
  // A selected row beyond rowItems_ clears the selection instead of indexing past the end.
  if (selected && *selected < rowItems_.size()) {
    list_->setCurrentItem(rowItems_[*selected], 0,
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else {
    list_->selectionModel()->clear();
  }
}

// Shows a hand cursor over any item and an arrow elsewhere. A double click is swallowed after the
// core's handler runs; the presses before it reach the tree and select as usual.
bool NavigationListPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      list_->viewport()->setCursor(list_->itemAt(at) ? Qt::PointingHandCursor
                                                             : Qt::ArrowCursor);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      run_([this] { form_.navigation.OnNavigationListDblClick(form_.NavigationContext()); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace glintex::gui
