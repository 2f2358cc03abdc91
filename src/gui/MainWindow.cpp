/*
 * Assembles the main window and ties it to the core form: it builds the menu and the fixed-size
 * client area, binds controls by object name to core handlers, runs the core's creation step,
 * makes the secondary windows and applies the language texts. User actions go through Run, which
 * calls the handler through CallHandler and then Refresh. Refresh reads the core's shell state and
 * pushes it into widgets, pages and dialogs, so the widgets keep no state of their own. The page
 * area is entered once, on the first focus inside it or just after the window is shown.
 */
#include "gui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "gui/ButtonBar.h"
#include "gui/ButtonPage.h"
#include "gui/CentreOnDesktop.h"
#include "gui/EditorDialogWindows.h"
#include "gui/EditorPage.h"
#include "gui/ExportPage.h"
#include "gui/Glyphs.h"
#include "gui/HandlerCall.h"
#include "gui/HintTracker.h"
#include "gui/HistoryMenu.h"
#include "gui/MainMenu.h"
#include "gui/NavigationListPage.h"
#include "gui/NewButtonPage.h"
#include "gui/PanelStatusBar.h"
#include "gui/QtUi.h"
#include "gui/TfaboutDialog.h"
#include "gui/TfbfnDialog.h"
#include "gui/TfbutfolDialog.h"
#include "gui/TfjezikDialog.h"
#include "gui/TfslideDialog.h"
#include "gui/TfzoomWindow.h"
#include "gui/WindowTexts.h"

namespace glintex::gui {

namespace {

constexpr int kTopBarHeight = 36;
constexpr int kNavigatorHeight = 42;
constexpr int kTranslucencyButton = 24;

// Controls whose handlers the core does not have yet: shown, but disabled.
constexpr const char* kUnbound[] = {"sbprev", "Save1"};

// Appends an empty named page; its index is its position in the order pages are added.
QWidget* Page(QStackedWidget* book, const char* name) {
  auto* page = new QWidget(book);
  page->setObjectName(QString::fromLatin1(name));
  book->addWidget(page);
  return page;
}

}  // namespace

// The window flags leave out the maximize button, as the client area has a fixed size.
MainWindow::MainWindow(Tmainform& form, QtUi& ui)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      form_(form),
      ui_(ui) {
  setObjectName(QStringLiteral("Tmainform"));
  // The ui object gets the window before anything can report through it; the destructor clears it
  // last.
  ui_.SetMainWindow(this);
  BuildMainMenu(*this);
  setCentralWidget(BuildClientArea());
  // The window is exactly the menu bar over the fixed client area.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  hints_ = new HintTracker(this);
  // Each hint goes to the core and is followed by a full Refresh, so whatever the core changed for
  // the hint is shown.
  connect(hints_, &HintTracker::hintChanged, this, [this](const QString& hint) {
    form_.HintChanged(hint.toStdString());
    Refresh();
  });
  BindBars();
  BindMenu();
  DisableUnbound();

  // The core's creation step: settings, work folders, history, texts.
  const std::string problem = form_.FormCreate();

  // The windows made after the main one, in the program's order.
  fslide_ = new TfslideDialog(form_, this);
  // Dialogs registered as modal for their core kinds are unregistered in the destructor.
  ui_.RegisterModal(form_.fslide.Kind(), *fslide_);
  fbutfol_ = new TfbutfolDialog(form_, this);
  connect(fbutfol_, &TfbutfolDialog::changed, this, &MainWindow::Refresh);
  about_ = new TfaboutDialog(form_.texts, this);
  fbfn_ = new TfbfnDialog(form_, this);
  ui_.RegisterModal(form_.exportPage.fbfn.Kind(), *fbfn_);
  fzoom_ = CreateTextAndPreviewWindows(form_, ui_, this, [this] { Refresh(); });
  // No member keeps the language dialog; ApplyLanguage finds it again among the window's children
  // by type.
  new TfjezikDialog(form_, ui_, this);
  editorDialogs_ = new EditorDialogWindows(*this, form_, ui_);  // unregisters as it goes

  // Design captions go on first and the language texts are then put over them.
  ApplyDesignCaptions(*this, "Tmainform");
  ApplyLanguage();
  Refresh();
  // The editor places its canvas by the canvas panel's size, which it needs
  // before its page is first shown.
  centralWidget()->layout()->activate();
  editorPage_->Arrange(nbook_->size());
  // From here the core can ask for a redraw; the destructor resets this callback first, so no
  // redraw reaches a window being destroyed.
  ui_.SetRedraw([this] { Refresh(); });
  adjustSize();
  CentreOnDesktop(*this);
  // A creation problem is reported only now, once texts are on and the window is sized and
  // centred.
  if (!problem.empty()) ui_.ReportError(problem);

  // The page area is entered when the first control in it takes the focus.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && nbook_->isAncestorOf(now)) EnterPageArea();
  });
}

MainWindow::~MainWindow() {
  // Undoes the constructor's registrations in reverse order, so the ui object keeps no pointer
  // into this window.
  ui_.SetRedraw(nullptr);
  ui_.UnregisterModal(form_.exportPage.fbfn.Kind());
  ui_.UnregisterModal(form_.fslide.Kind());
  ui_.SetMainWindow(nullptr);
}

QWidget* MainWindow::BuildClientArea() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  // The client area never resizes; with the fixed-size constraint on the window layout, the
  // window's size follows from it.
  client->setFixedSize(kClientWidth, kClientHeight);

  p6_ = new ButtonBar("p6", kTopBarHeight, client);
  p6_->AddLeft("sb_navigation");
  p6_->AddLeft("Sb_button");
  p6_->AddLeft("sb_exit");
  auto* transp = new QToolButton(p6_);
  transp->setObjectName(QStringLiteral("sbtransp"));
  transp->setIcon(TranslucencyGlyph());
  transp->setFixedSize(kTranslucencyButton, kTranslucencyButton);
  p6_->AddRight(transp);

  xinavigator_ = new ButtonBar("xinavigator", kNavigatorHeight, client);
  xinavigator_->AddLeft("SBHTML");
  xinavigator_->AddRight("sbnazaj");
  xinavigator_->AddRight("sbnaprej");

  buttonnavigator_ = new ButtonBar("buttonnavigator", kNavigatorHeight, client);
  for (const char* name : {"sb31", "sb14", "sb13", "sb32"}) buttonnavigator_->AddLeft(name);
  // sbprev is hidden here and also disabled by DisableUnbound.
  buttonnavigator_->AddRight("sbprev")->hide();  // never shown
  buttonnavigator_->AddRight("sbnext");

  sbar_ = new PanelStatusBar(client);
  // Only the link panel does anything; triggering the View menu action runs its bound handler, so
  // Refresh follows as for the menu.
  connect(sbar_, &PanelStatusBar::panelClicked, this, [this](int panel) {
    // Panel 3 does what View > Default Buttons Folder does.
    if (panel != PanelStatusBar::kLinkPanel) return;
    if (auto* item = findChild<QAction*>(QStringLiteral("DefaultButtonsFolder1"))) item->trigger();
  });

  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(p6_);
  // The page stack takes all spare height, so hiding a navigator in Refresh gives its space to the
  // pages.
  layout->addWidget(BuildPages(), 1);
  layout->addWidget(xinavigator_);
  layout->addWidget(buttonnavigator_);
  layout->addWidget(sbar_);
  return client;
}

QWidget* MainWindow::BuildPages() {
  // Page order must match the core's page numbering, since Refresh casts the core's values
  // straight to indices: editor 0, new button 1, navigation 2; inside navigation, list 0, button
  // 1, export 2.
  nbook_ = new QStackedWidget(this);
  nbook_->setObjectName(QStringLiteral("nbook"));
  editorPage_ = new EditorPage(
      form_, [this](const std::function<void()>& handler) { Run(handler); }, nbook_);
  nbook_->addWidget(editorPage_);
  newButtonPage_ = new NewButtonPage(form_, nbook_);
  nbook_->addWidget(newButtonPage_);
  QWidget* navigation = Page(nbook_, "newnavigation");

  notebook_ = new QStackedWidget(navigation);
  notebook_->setObjectName(QStringLiteral("Notebook"));
  listPage_ = new NavigationListPage(form_, notebook_);
  buttonPage_ = new ButtonPage(form_, notebook_);
  exportPage_ = new ExportPage(form_, notebook_);
  notebook_->addWidget(listPage_);
  notebook_->addWidget(buttonPage_);
  notebook_->addWidget(exportPage_);
  // A page that runs a handler signals changed and the whole window redraws, as one handler can
  // touch state shown outside its page.
  connect(listPage_, &NavigationListPage::changed, this, &MainWindow::Refresh);
  connect(buttonPage_, &ButtonPage::changed, this, &MainWindow::Refresh);
  connect(exportPage_, &ExportPage::changed, this, &MainWindow::Refresh);
  connect(newButtonPage_, &NewButtonPage::changed, this, &MainWindow::Refresh);

  auto* layout = new QVBoxLayout(navigation);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(notebook_);
  return nbook_;
}

void MainWindow::Run(const std::function<void()>& handler) {
  // Every control bound through Bind lands here, so the window redraws from the core after each
  // handler.
  CallHandler(ui_, handler);
  Refresh();
}

void MainWindow::Bind(const char* name, const std::function<void()>& handler) {
  // The name may belong to a button or a menu action; a name matching neither is left unbound
  // without notice. The handler is copied into the lambda, so a temporary passed in stays valid.
  QObject* control = FindInWindow(*this, QString::fromLatin1(name));
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] { Run(handler); });
  } else if (auto* item = qobject_cast<QAction*>(control)) {
    connect(item, &QAction::triggered, this, [this, handler] { Run(handler); });
  }
}

void MainWindow::BindBars() {
  Bind("sb_navigation", [this] { form_.sb_navigationClick(); });
  Bind("Sb_button", [this] { form_.Sb_buttonClick(); });
  // Closing goes through closeEvent, where the core can still refuse.
  Bind("sb_exit", [this] { close(); });
  Bind("sbtransp", [this] { form_.sbtranspClick(); });
  Bind("SBHTML", [this] { form_.exportPage.SBHTMLClick(form_.ExportCtx()); });
  Bind("sbnazaj", [this] { form_.sbnazajClick(); });
  Bind("sbnaprej", [this] { form_.sbnaprejClick(); });
  Bind("sb14", [this] { form_.templates.SaveAsTemplate(); });
  Bind("sb13", [this] { form_.templates.sb13Click(); });
  Bind("sb31", [this] { form_.sb31Click(); });
  Bind("sb32", [this] { form_.sb32Click(); });
  Bind("sbnext", [this] { form_.sbnextClick(); });
  Bind("bb1", [this] { form_.bb1Click(); });
  Bind("bb2", [this] { form_.bb2Click(); });
}

void MainWindow::BindMenu() {
  ProjectCommands& projects = form_.projects;
  Bind("New1", [&projects] { projects.NewProject(); });
  Bind("OpenProject1", [&projects] { projects.OpenProjectFromDialog(); });
  Bind("Save3", [&projects] { projects.SaveProject(); });
  Bind("SAve2", [&projects] { projects.SaveProjectAs(); });
  Bind("ExporttoHTML1", [this] { form_.exportPage.ExporttoHTML1Click(form_.ExportCtx()); });
  // The hidden File item is the View item's twin.
  Bind("Buttonsfolder1", [this] { form_.templates.ButtonsFolder2Click(); });
  Bind("SAveProjectAs1", [this] { form_.templates.SAveProjectAs1Click(); });
  Bind("ClearHistoryFiles1", [&projects] { projects.ClearHistoryFiles1Click(); });
  Bind("Exit1", [this] { close(); });
  Bind("Copy1", [this] { form_.Copy1Click(); });
  Bind("Paste1", [this] { form_.Paste1Click(); });
  Bind("ButtonsFolder2", [this] { form_.templates.ButtonsFolder2Click(); });
  Bind("DefaultButtonsFolder1", [this] { form_.templates.DefaultButtonsFolder1Click(); });
  Bind("HTMLFolder1", [this] { form_.exportPage.HTMLFolder1Click(form_.ExportCtx()); });
  Bind("About1", [this] { about_->exec(); });
  Bind("LaNGUAGES1", [this] { form_.LaNGUAGES1Click(); ApplyLanguage(); });

  auto* file = findChild<QMenu*>(QStringLiteral("File2"));
  // The history entries live in the File menu; a chosen project is opened through Run, so the
  // window redraws afterwards.
  history_ = new HistoryMenu(*file);
  connect(history_, &HistoryMenu::chosen, this, [this, &projects](const std::string& project) {
    Run([&projects, project] { projects.OpenProjectFromHistory(project); });
  });
  // Just before File or View opens, the core updates its items; Run's Refresh then applies the new
  // enabled states before the menu appears.
  connect(file, &QMenu::aboutToShow, this,
          [this, &projects] { Run([&projects] { projects.File2Click(); }); });
  connect(findChild<QMenu*>(QStringLiteral("Edit1")), &QMenu::aboutToShow, this,
          [this] { Run([this] { form_.Edit1Click(); }); });
}

void MainWindow::DisableUnbound() {
  // A name may be a widget or an action, so both casts are tried; a name not found is skipped.
  for (const char* name : kUnbound) {
    QObject* control = FindInWindow(*this, QString::fromLatin1(name));
    if (auto* widget = qobject_cast<QWidget*>(control)) widget->setEnabled(false);
    if (auto* action = qobject_cast<QAction*>(control)) action->setEnabled(false);
  }
}

QStringList MainWindow::ApplyLanguage() {
  // Only the main window's missing names are returned; the other windows apply their texts without
  // reporting.
  const QStringList missing = ApplyTexts(*this, "Tmainform", form_.texts);
  fslide_->ApplyLanguage();
  fbutfol_->ApplyLanguage();
  about_->ApplyLanguage();
  fzoom_->ApplyLanguage();
  if (auto* languages = findChild<TfjezikDialog*>()) languages->ApplyLanguage();
  editorDialogs_->ApplyLanguage();
  return missing;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Should no control of the page area take the focus, it is entered all
  // the same once the window is up.
  if (!pageAreaEntered_) QTimer::singleShot(0, this, &MainWindow::EnterPageArea);
}

void MainWindow::EnterPageArea() {
  // Guarded so the focus hook and the deferred call from showEvent run the core's enter step only
  // once.
  if (pageAreaEntered_) return;
  pageAreaEntered_ = true;
  Run([this] { form_.nbookEnter(); });
  if (startProject_.empty()) return;
  // The project asked for with OpenAtStart is opened after the core's enter step and then
  // forgotten.
  const std::string project = std::exchange(startProject_, {});
  Run([this, &project] { form_.projects.OpenProjectFromHistory(project); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool allowed = false;
  // The core decides whether the window may close; this runs through CallHandler but not Run, so
  // no Refresh follows on its own.
  CallHandler(ui_, [this, &allowed] { allowed = form_.FormCloseQuery(); });
  if (!allowed) {
    event->ignore();
    // On refusal the window stays and redraws, as the close query may have changed the core's
    // state.
    Refresh();
    return;
  }
  // Settings are saved only once closing is agreed, before Qt closes the window.
  form_.SaveSettingsOnClose();
  QMainWindow::closeEvent(event);
}

// Takes effect only if called before the page area is entered; after that the stored project is
// never opened.
void MainWindow::OpenAtStart(const std::string& project) { startProject_ = project; }

void MainWindow::Refresh() {
  const ShellState& shell = form_.shell;
  setWindowTitle(QString::fromStdString(shell.caption));
  nbook_->setCurrentIndex(static_cast<int>(shell.page));
  notebook_->setCurrentIndex(static_cast<int>(shell.subPage));
  xinavigator_->setVisible(shell.xinavigatorVisible);
  buttonnavigator_->setVisible(shell.buttonnavigatorVisible);
  sbar_->SetTexts(shell.statusPanels);
  // The core's opacity is read as a fraction of ShellState::kOpaque, so an opacity equal to
  // kOpaque gives 1.0; when not translucent the window is fully opaque.
  setWindowOpacity(shell.translucent ? static_cast<double>(shell.opacity) / ShellState::kOpaque
                                     : 1.0);

  findChild<QPushButton*>(QStringLiteral("sb_navigation"))->setEnabled(shell.sbnavigationEnabled);
  findChild<QPushButton*>(QStringLiteral("SBHTML"))->setEnabled(shell.SBHTMLEnabled);
  findChild<QAction*>(QStringLiteral("ExporttoHTML1"))->setEnabled(shell.ExporttoHTML1Enabled);
  findChild<QAction*>(QStringLiteral("Save3"))->setEnabled(shell.Save3Enabled);
  findChild<QAction*>(QStringLiteral("SAveProjectAs1"))->setEnabled(shell.SAveProjectAs1Enabled);
  findChild<QPushButton*>(QStringLiteral("sb13"))->setEnabled(shell.sb13Enabled);
  findChild<QPushButton*>(QStringLiteral("sbnext"))->setEnabled(shell.sbnextEnabled);
  // The File menu's history entries get the core's current list on every redraw.
  history_->Show(form_.history.Menu());

  // Pages and windows refresh after the shell state, each reading its own part of the core.
  listPage_->Refresh();
  buttonPage_->Refresh();
  exportPage_->Refresh();
  newButtonPage_->Refresh();
  editorPage_->Refresh();
  fbutfol_->Refresh();
  fzoom_->Refresh();
}

}  // namespace glintex::gui
