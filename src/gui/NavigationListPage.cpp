/*
 * Shows the core's navigation list as a flat, single-select table beside five command buttons,
 * above a row with the layout-type checkboxes and a spacing slider. Every user action is handed to
 * form_.navigation and followed by Refresh, which writes the core's values back into the widgets;
 * the refreshing_ flag marks those writes so the signals they raise are not sent back to the core.
 * Command buttons and double-clicks also emit changed, so the main window redraws too.
 */
#include "gui/NavigationListPage.h"

#include <QCheckBox>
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
#include <memory>
#include <optional>
#include "gui/NamedWidget.h"

namespace glintex::gui {

namespace {

constexpr int kButtonWidth = 105;
constexpr int kButtonHeight = 30;

}  // namespace

NavigationListPage::NavigationListPage(Tmainform& form, QWidget* parent)
    : QWidget(parent),
      form_(form),
      navilist_(Named(new QTreeWidget(this), "navilist")),
      rbhorizontal_(Named(new QCheckBox(this), "rbhorizontal")),
      rbvertical_(Named(new QCheckBox(this), "rbvertical")),
      trackBar_(Named(new QSlider(Qt::Horizontal, this), "TrackBar")),
      lspace_(Named(new QLabel(this), "lspace")) {
  setObjectName(QStringLiteral("ena"));

  // Until the core supplies columns the list uses the built-in widths; RefreshColumns replaces
  // them later.
  navilist_->setColumnCount(static_cast<int>(std::size(kColumnWidths)));
  for (int i = 0; i < navilist_->columnCount(); ++i) {
    navilist_->header()->resizeSection(i, kColumnWidths[i]);
  }
  navilist_->header()->setStretchLastSection(false);
  navilist_->header()->setSectionsMovable(false);
  navilist_->setRootIsDecorated(false);
  navilist_->setItemsExpandable(false);
  navilist_->setUniformRowHeights(true);
  navilist_->setAllColumnsShowFocus(true);
  navilist_->setSelectionMode(QAbstractItemView::SingleSelection);
  navilist_->setSelectionBehavior(QAbstractItemView::SelectRows);
  navilist_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Hot tracking: the row under the mouse lights up and the pointer is a hand.
  navilist_->setMouseTracking(true);
  // The viewport gets hover and mouse-move events, which eventFilter uses to pick the cursor and
  // to catch double-clicks.
  navilist_->viewport()->setAttribute(Qt::WA_Hover);
  navilist_->viewport()->installEventFilter(this);
  // A selection change goes to the core as a row number, or as no row when nothing is selected;
  // during Refresh it is ignored, since RefreshList's own selection calls raise this signal.
  connect(navilist_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (refreshing_) return;
    const QList<QTreeWidgetItem*> chosen = navilist_->selectedItems();
    std::optional<std::size_t> row;
    if (!chosen.isEmpty()) {
      row = static_cast<std::size_t>(navilist_->indexOfTopLevelItem(chosen.first()));
    }
    form_.navigation.Select(row);
  });

  trackBar_->setRange(NavigationList::kSpaceMin, NavigationList::kSpaceMax);
  trackBar_->setSingleStep(1);
  // Page step 1 makes a click on the groove move a single step, like the arrow keys.
  trackBar_->setPageStep(1);
  trackBar_->setTickPosition(QSlider::TicksBelow);
  trackBar_->setTickInterval(1);
  connect(trackBar_, &QSlider::valueChanged, this, [this](int position) {
    if (refreshing_) return;
    // Refresh after the change shows the new spacing text in lspace_.
    form_.navigation.TrackBarChange(position);
    Refresh();
  });
  // clicked fires only on a user click, not on setChecked in Refresh, so these need no refreshing_
  // check.
  connect(rbhorizontal_, &QCheckBox::clicked, this, [this] {
    form_.navigation.rbhorizontalClick();
    Refresh();
  });
  connect(rbvertical_, &QCheckBox::clicked, this, [this] {
    form_.navigation.rbverticalClick();
    Refresh();
  });

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(CommandButton("sb1", &NavigationList::sb1Click));
  buttons->addWidget(CommandButton("SB2", &NavigationList::SB2Click));
  buttons->addWidget(CommandButton("SB3", &NavigationList::SB3Click));
  buttons->addWidget(CommandButton("sb4", &NavigationList::sb4Click));
  buttons->addWidget(CommandButton("SB5", &NavigationList::SB5Click));
  buttons->addStretch();

  auto* p5 = Named(new QGroupBox(this), "p5");
  auto* grid = new QGridLayout(p5);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setSpacing(10);
  grid->addWidget(navilist_, 0, 0);
  grid->addLayout(buttons, 0, 1);
  grid->addWidget(LayoutGroups(), 1, 0);
  grid->setRowStretch(0, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(p5);

  Refresh();
}

QPushButton* NavigationListPage::CommandButton(
    const char* name, void (NavigationList::*handler)(const NavigationListContext&)) {
  auto* button = Named(new QPushButton(this), name);
  button->setFixedSize(kButtonWidth, kButtonHeight);
  // The member pointer picks the NavigationList command this button runs, with the core's current
  // navigation context; the page refreshes itself and then signals changed for the rest of the
  // window.
  connect(button, &QPushButton::clicked, this, [this, handler] {
    (form_.navigation.*handler)(form_.NavContext());
    Refresh();
    emit changed();
  });
  return button;
}

QWidget* NavigationListPage::LayoutGroups() {
  auto* row = new QWidget(this);
  auto* gb5 = Named(new QGroupBox(row), "gb5");
  auto* type = new QHBoxLayout(gb5);
  type->addWidget(rbhorizontal_);
  type->addSpacing(16);
  type->addWidget(rbvertical_);
  type->addStretch();

  auto* gb6 = Named(new QGroupBox(row), "GB6");
  auto* space = new QHBoxLayout(gb6);
  // Wide enough for three digits, so the label does not shift the slider as the value gains
  // digits.
  lspace_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")));
  lspace_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  space->addWidget(lspace_);
  space->addSpacing(6);
  space->addWidget(trackBar_, 1);

  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  // Both groups have stretch 1 and share the row's width equally.
  layout->addWidget(gb5, 1);
  layout->addWidget(gb6, 1);
  return row;
}

void NavigationListPage::Refresh() {
  // Set for the whole update so the selection and slider handlers ignore the values written here.
  refreshing_ = true;
  const NavigationList& navigation = form_.navigation;
  RefreshColumns();
  RefreshList();
  rbhorizontal_->setChecked(navigation.rbhorizontal());
  rbvertical_->setChecked(navigation.rbvertical());
  trackBar_->setValue(navigation.TrackBar());
  lspace_->setText(QString::fromStdString(navigation.lspace()));
  refreshing_ = false;
}

void NavigationListPage::RefreshColumns() {
  // The headings the language gives or an opened project brought; widths
  // the user dragged stay until the core's columns change.
  const std::vector<TListColumn>& columns = form_.navilistColumns;
  if (columns.empty() || columns == shownColumns_) return;
  shownColumns_ = columns;
  QStringList headings;
  for (const TListColumn& column : columns) headings << QString::fromStdString(column.Caption);
  navilist_->setColumnCount(static_cast<int>(columns.size()));
  navilist_->setHeaderLabels(headings);
  for (int i = 0; i < navilist_->columnCount(); ++i) {
    navilist_->header()->resizeSection(i, columns[static_cast<std::size_t>(i)].Width);
  }
}

void NavigationListPage::RefreshList() {
  const std::vector<TNavItem>& entries = form_.navigation.Entries();
  const int count = static_cast<int>(entries.size());
  // Rows are reused in place: extra rows are taken from the end and deleted, missing ones
  // appended, then every row's four texts rewritten. With 5 rows shown and 3 entries, rows 4 and 3
  // go and rows 0 to 2 get new texts.
  while (navilist_->topLevelItemCount() > count) {
    // takeTopLevelItem hands the row to the caller, so the unique_ptr deletes it.
    const std::unique_ptr<QTreeWidgetItem> removed(
        navilist_->takeTopLevelItem(navilist_->topLevelItemCount() - 1));
  }
  while (navilist_->topLevelItemCount() < count) new QTreeWidgetItem(navilist_);
  for (int i = 0; i < count; ++i) {
    const TNavItem& entry = entries[static_cast<std::size_t>(i)];
    QTreeWidgetItem* item = navilist_->topLevelItem(i);
    item->setText(0, QString::fromStdString(entry.Caption));
    item->setText(1, QString::fromStdString(entry.URL));
    item->setText(2, QString::fromStdString(entry.Target));
    item->setText(3, QString::fromStdString(entry.Alt));
  }
  const std::optional<std::size_t> selected = form_.navigation.Selected();
  // The core's selected row becomes the view's only selected row; no selection in the core clears
  // the view's.
  if (selected) {
    navilist_->setCurrentItem(navilist_->topLevelItem(static_cast<int>(*selected)), 0,
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else {
    navilist_->selectionModel()->clear();
  }
}

bool NavigationListPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == navilist_->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // The hand shows only over a row; empty space below the rows keeps the arrow.
      navilist_->viewport()->setCursor(navilist_->itemAt(at) ? Qt::PointingHandCursor
                                                             : Qt::ArrowCursor);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      // A double-click anywhere in the viewport, even below the last row, runs the core's
      // double-click command; returning true keeps the tree's own double-click handling from
      // running.
      form_.navigation.navilistDblClick(form_.NavContext());
      Refresh();
      emit changed();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace glintex::gui
