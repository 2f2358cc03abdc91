/*
 * Builds the non-modal folder dialog and routes its buttons, double-clicks, activation and closing
 * to the core's Tfbutfol model through Run. Run wraps each call in CallHandler and then emits
 * changed(). Selection changes in the list go straight to SetSelection instead. ShowList() copies
 * the model's items, selection and OK state into the widgets, and Refresh() also shows, raises or
 * hides the window to follow the model's Visible().
 */
#include "gui/TfbutfolDialog.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <vector>

#include "gui/HandlerCall.h"
#include "gui/NamedWidget.h"
#include "gui/WindowTexts.h"

namespace glintex::gui {

namespace {

constexpr int kListWidth = 340;
constexpr int kListHeight = 200;
constexpr int kButtonWidth = 90;

// Folder paths go through the file-name codec so names that are not UTF-8 show.
QString PathText(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

TfbutfolDialog::TfbutfolDialog(Tmainform& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      flist_(Named(new QListWidget(this), "flist")),
      bb3_(Named(new QPushButton(this), "bb3")),
      bb2_(Named(new QPushButton(this), "bb2")),
      bb4_(Named(new QPushButton(this), "bb4")),
      bb1_(Named(new QPushButton(this), "bb1")) {
  setObjectName(QStringLiteral("Tfbutfol"));
  setModal(false);
  flist_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  flist_->setFixedSize(kListWidth, kListHeight);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {bb3_, bb2_, bb4_, bb1_}) {
    button->setFixedWidth(kButtonWidth);
    // Without autoDefault a button does not become the dialog's default when it gets focus, so
    // Return does not press one of these buttons.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  // SetFixedSize pins the dialog to its layout's size hint, so the window cannot be resized around
  // the fixed-size list.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(flist_);
  layout->addLayout(buttons);

  // Selection is written to the model directly, without Run, so it neither goes through
  // CallHandler nor emits changed(); the model only learns which rows are selected.
  connect(flist_, &QListWidget::itemSelectionChanged, this, [this] {
    std::vector<int> rows;
    for (const QModelIndex& index : flist_->selectionModel()->selectedRows()) {
      rows.push_back(index.row());
    }
    form_.templates.fbutfol.SetSelection(rows);
  });
  connect(flist_, &QListWidget::itemDoubleClicked, this,
          [this] { Run([](Tfbutfol& m, const TfbutfolContext& c) { m.flistDblClick(c); }); });
  connect(bb3_, &QPushButton::clicked, this,
          [this] { Run([](Tfbutfol& m, const TfbutfolContext& c) { m.bb3Click(c); }); });
  connect(bb2_, &QPushButton::clicked, this,
          [this] { Run([](Tfbutfol& m, const TfbutfolContext& c) { m.bb2Click(c); }); });
  connect(bb4_, &QPushButton::clicked, this,
          [this] { Run([](Tfbutfol& m, const TfbutfolContext&) { m.bb4Click(); }); });
  connect(bb1_, &QPushButton::clicked, this,
          [this] { Run([](Tfbutfol& m, const TfbutfolContext& c) { m.bb1Click(c); }); });
  ApplyLanguage();
  ShowList();
}

void TfbutfolDialog::ApplyLanguage() { ApplyTexts(*this, "Tfbutfol", form_.texts); }

void TfbutfolDialog::Run(const std::function<void(Tfbutfol&, const TfbutfolContext&)>& handler) {
  TemplateLibrary& library = form_.templates;
  // The context is fetched from the library anew for each handler call, then the handler receives
  // the library's fbutfol model with it.
  CallHandler(form_.ui(), [&] { handler(library.fbutfol, library.FolderDialogContext()); });
  emit changed();
}

void TfbutfolDialog::ShowList() {
  const Tfbutfol& model = form_.templates.fbutfol;
  // Blocking the list's signals keeps the setSelected calls below from firing itemSelectionChanged
  // and writing the same selection back to the model.
  const QSignalBlocker blocker(flist_);
  QStringList items;
  for (const std::string& folder : model.Items()) items << PathText(folder);
  QStringList shown;
  for (int i = 0; i < flist_->count(); ++i) shown << flist_->item(i)->text();
  // The list is rebuilt only when the texts differ, because clear() would drop the scroll position
  // and current item on every refresh; for example, a refresh after a selection change alone keeps
  // the rows as they are.
  if (shown != items) {
    flist_->clear();
    flist_->addItems(items);
  }
  for (int i = 0; i < flist_->count(); ++i) flist_->item(i)->setSelected(model.IsSelected(i));
  bb2_->setEnabled(model.bb2Enabled());
}

void TfbutfolDialog::Refresh() {
  ShowList();
  const bool wanted = form_.templates.fbutfol.Visible();
  if (wanted && !isVisible()) {
    show();
    raise();
    activateWindow();
  } else if (!wanted && isVisible()) {
    hide();
  }
}

void TfbutfolDialog::reject() {
  // Escape and the frame (QDialog's close event rejects) close the model;
  // the redraw that follows hides the window.
  Run([](Tfbutfol& m, const TfbutfolContext& c) { m.Close(c); });
}

void TfbutfolDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // isActiveWindow limits this to gaining focus, not losing it, and isVisible keeps FormActivate
  // from running while the window is hidden.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
    Run([](Tfbutfol& m, const TfbutfolContext&) { m.FormActivate(); });
  }
}

}  // namespace glintex::gui
