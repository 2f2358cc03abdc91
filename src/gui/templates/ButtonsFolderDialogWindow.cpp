/*
 * The Qt side of a folder-list dialog whose state lives in the model in form_.templates. User
 * actions become calls on that model, each passed through run_: selection changes, double-clicks,
 * the four buttons, activation, and closing by Escape or by the frame. The window changes no model
 * state itself. Refresh reads the model back. ShowList rebuilds the list only when its texts
 * differ, then copies the selection flags and OK's enabled state. Refresh then shows or hides the
 * window as the model's Visible says.
 */
#include "gui/templates/ButtonsFolderDialogWindow.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <vector>

#include "gui/port/HandlerCall.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/WindowTexts.h"

namespace glintex::gui {

namespace {

constexpr int kListWidth = 340;
constexpr int kListHeight = 200;
constexpr int kButtonWidth = 90;

// Folder paths go through the file-name codec so names that are not UTF-8 show.
QString PathText(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

ButtonsFolderDialogWindow::ButtonsFolderDialogWindow(MainForm& form, HandlerRunner run,
                                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      run_(std::move(run)),
      folderList_(Named(new QListWidget(this), "folderList")),
      addButton_(Named(new QPushButton(this), "addButton")),
      okButton_(Named(new QPushButton(this), "okButton")),
      removeButton_(Named(new QPushButton(this), "removeButton")),
      cancelButton_(Named(new QPushButton(this), "cancelButton")) {
  setObjectName(QStringLiteral("ButtonsFolderDialog"));
  // Not modal: other windows stay usable while it is open.
  setModal(false);
  folderList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  folderList_->setFixedSize(kListWidth, kListHeight);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {addButton_, okButton_, removeButton_, cancelButton_}) {
    button->setFixedWidth(kButtonWidth);
    // Without autoDefault, Return does not click whichever button last had the focus.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  // The dialog takes the layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(folderList_);
  layout->addLayout(buttons);

  connect(folderList_, &QListWidget::itemSelectionChanged, this, [this] {
    std::vector<int> rows;
    // One index per fully selected row. The whole set is handed to the model as the new selection,
    // replacing the old one.
    for (const QModelIndex& index : folderList_->selectionModel()->selectedRows()) {
      rows.push_back(index.row());
    }
    run_([this, &rows] { form_.templates.buttonsFolderDialog.SetSelection(rows); });
  });
  connect(folderList_, &QListWidget::itemDoubleClicked, this,
          [this] { Forward([](ButtonsFolderDialog& m, const ButtonsFolderDialogContext& c) { m.OnFolderListDblClick(c); }); });
  connect(addButton_, &QPushButton::clicked, this,
          [this] { Forward([](ButtonsFolderDialog& m, const ButtonsFolderDialogContext& c) { m.OnAddClicked(c); }); });
  connect(okButton_, &QPushButton::clicked, this,
          [this] { Forward([](ButtonsFolderDialog& m, const ButtonsFolderDialogContext& c) { m.OnOkClicked(c); }); });
  connect(removeButton_, &QPushButton::clicked, this,
          [this] { Forward([](ButtonsFolderDialog& m, const ButtonsFolderDialogContext&) { m.OnRemoveClicked(); }); });
  connect(cancelButton_, &QPushButton::clicked, this,
          [this] { Forward([](ButtonsFolderDialog& m, const ButtonsFolderDialogContext& c) { m.OnCancelClicked(c); }); });
  ApplyLanguage();
  ShowList();
}

void ButtonsFolderDialogWindow::ApplyLanguage() { ApplyTexts(*this, "ButtonsFolderDialog", form_.texts); }

void ButtonsFolderDialogWindow::Forward(
    const std::function<void(ButtonsFolderDialog&, const ButtonsFolderDialogContext&)>& handler) {
  TemplateLibrary& library = form_.templates;
  // The context is built inside the runner, when the handler runs, from the library's current
  // state.
  run_([&] { handler(library.buttonsFolderDialog, library.FolderDialogContext()); });
}

void ButtonsFolderDialogWindow::ShowList() {
  const ButtonsFolderDialog& model = form_.templates.buttonsFolderDialog;
  // Blocks itemSelectionChanged while items are replaced and selected. Otherwise each setSelected
  // would report a partial selection back to the model in the middle of the redraw.
  const QSignalBlocker blocker(folderList_);
  QStringList items;
  for (const std::string& folder : model.Items()) items << PathText(folder);
  QStringList shown;
  for (int i = 0; i < folderList_->count(); ++i) shown << folderList_->item(i)->text();
  // An unchanged list is left alone rather than cleared, so redraws do not reset its items.
  if (shown != items) {
    folderList_->clear();
    folderList_->addItems(items);
  }
  // Row i matches the model's item i here, because the list was made equal to Items above.
  for (int i = 0; i < folderList_->count(); ++i) folderList_->item(i)->setSelected(model.IsSelected(i));
  okButton_->setEnabled(model.OkEnabled());
}

void ButtonsFolderDialogWindow::Refresh() {
  ShowList();
  // The list is brought up to date first, so a window that is about to appear shows current
  // content.
  const bool wanted = form_.templates.buttonsFolderDialog.Visible();
  if (wanted && !isVisible()) {
    show();
    raise();
    activateWindow();
  } else if (!wanted && isVisible()) {
    hide();
  }
}

// QDialog::reject is not called, so the window emits no rejected or finished signal and stays up
// until Refresh hides it.
void ButtonsFolderDialogWindow::reject() {
  // Escape and the frame (QDialog's close event rejects) close the model;
  // the redraw that follows hides the window.
  Forward([](ButtonsFolderDialog& m, const ButtonsFolderDialogContext& c) { m.Close(c); });
}

void ButtonsFolderDialogWindow::changeEvent(QEvent* event) {
  // Only an activation that leaves this window active and visible is reported to the model.
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
    Forward([](ButtonsFolderDialog& m, const ButtonsFolderDialogContext&) { m.OnActivate(); });
  }
}

}  // namespace glintex::gui
