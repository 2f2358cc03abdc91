/*
 * Builds the main window around the core's MainForm and sends every control through it. The
 * constructor lays out the fixed client area and the menu, binds each named button and item to a
 * core handler and runs the core's creation step. It then makes the dialog windows, applies the
 * texts and refreshes. Every handler goes through Run, which calls CallHandler and then Refresh;
 * Refresh copies the core's shell state, command states and history menu onto the widgets and
 * redraws each page. EnterPageArea runs once and then opens the project given to OpenAtStart.
 */
#include "gui/shell/MainWindow.h"

#include "app/CommandStates.h"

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
#include <stdexcept>
#include <string>
#include <utility>

#include "app/GettingStarted.h"
#include "gui/editor/EditorPage.h"
#include "gui/editor/PicturePreviewWindow.h"
#include "gui/editor/dialogs/EditorDialogWindows.h"
#include "gui/lang/LanguagesDialogWindow.h"
#include "gui/nav/ButtonPageView.h"
#include "gui/nav/ButtonsFolderNameDialogWindow.h"
#include "gui/nav/EntryDialogWindow.h"
#include "gui/nav/ExportPageView.h"
#include "gui/nav/NavigationListPage.h"
#include "gui/newbutton/NewButtonPageView.h"
#include "gui/port/CentreOnDesktop.h"
#include "gui/port/HandlerCall.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtOwnTexts.h"
#include "gui/port/QtUi.h"
#include "gui/port/WindowTexts.h"
#include "gui/shell/AboutDialogWindow.h"
#include "gui/shell/ButtonBar.h"
#include "gui/shell/MouseAreaTracker.h"
#include "gui/shell/HistoryMenu.h"
#include "gui/shell/MainMenu.h"
#include "gui/shell/PanelStatusBar.h"
#include "gui/templates/ButtonsFolderDialogWindow.h"
#include "gui/widgets/Glyphs.h"

namespace glintex::gui {

namespace {

// Heights in pixels of the top bar and of each navigator; the translucency button is a square of
// this size.
constexpr int kTopBarHeight = 36;
constexpr int kNavigatorHeight = 42;
constexpr int kTranslucencyButton = 24;

// Controls whose handlers the core does not have yet: shown, but disabled.
constexpr const char* kUnbound[] = {"workshopBackButton", "hiddenSaveItem"};

// Appends an empty named page owned by book, so its index is the number of pages added before it.
QWidget* Page(QStackedWidget* book, const char* name) {
  auto* page = new QWidget(book);
  page->setObjectName(QString::fromLatin1(name));
  book->addWidget(page);
  return page;
}

}  // namespace

// CustomizeWindowHint keeps only the listed hints: a title bar with minimize and close but no
// maximize button.
MainWindow::MainWindow(MainForm& form, QtUi& ui)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      form_(form),
      ui_(ui) {
  setObjectName(QStringLiteral("MainForm"));
  ui_.SetMainWindow(this);
  ui_.SetTexts(&form_.texts);
  // The menu must exist before BindMenu and Refresh, which find its items by object name.
  BuildMainMenu(*this);
  setCentralWidget(BuildClientArea());
  // The window is exactly the menu bar over the fixed client area.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The tracker watches the whole application; each change of area reaches the core through Run,
  // so the window is redrawn after it.
  mouseAreas_ = new MouseAreaTracker(this);
  connect(mouseAreas_, &MouseAreaTracker::areaChanged, this,
          [this](MouseArea area) { Run([this, area] { form_.OnMouseAreaChanged(area); }); });
  // Binding needs every named control built; DisableUnbound then turns off the names in kUnbound.
  BindBars();
  BindMenu();
  DisableUnbound();

  // The core's creation step: settings, work folders, history, texts.
  const std::string problem = form_.OnCreate();

  // The windows made after the main one, in the program's order.
  entryDialog_ = new EntryDialogWindow(form_, this);
  // Registered under its core kind so the UI port can show it as a modal; the destructor
  // unregisters it.
  ui_.RegisterModal(form_.entryDialog.Kind(), *entryDialog_);
  buttonsFolderDialog_ = new ButtonsFolderDialogWindow(form_, Runner(), this);
  about_ = new AboutDialogWindow(form_.texts, this);
  buttonsFolderNameDialog_ = new ButtonsFolderNameDialogWindow(form_, this);
  ui_.RegisterModal(form_.exportPage.buttonsFolderNameDialog.Kind(), *buttonsFolderNameDialog_);
  picturePreviewWindow_ = CreateTextAndPreviewWindows(form_, ui_, Runner(), this);
  // Owned by the window but kept in no field; ApplyLanguage finds it again with findChild.
  new LanguagesDialogWindow(form_, ui_, this);
  editorDialogs_ = new EditorDialogWindows(*this, form_, ui_);  // unregisters as it goes

  // Texts and the first Refresh come only after every dialog exists, because both reach into them.
  ApplyLanguage();
  Refresh();
  // The editor places its canvas by the canvas panel's size, which it needs
  // before its page is first shown.
  centralWidget()->layout()->activate();
  editorPage_->Arrange(pageArea_->size());
  // From here on the UI port can ask for a redraw; the destructor clears this hook first.
  ui_.SetRedraw([this] { Refresh(); });
  adjustSize();
  CentreOnDesktop(*this);
  // A problem from OnCreate is reported only once the window is built, given its texts and
  // centred.
  if (!problem.empty()) ui_.ReportError(problem);

  // The page area is entered when the first control in it takes the focus.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // Any focus in the page area calls EnterPageArea, which does its work only the first time.
    if (now != nullptr && pageArea_->isAncestorOf(now)) EnterPageArea();
  });
}

MainWindow::~MainWindow() {
  ui_.SetRedraw(nullptr);
  ui_.UnregisterModal(form_.exportPage.buttonsFolderNameDialog.Kind());
  ui_.UnregisterModal(form_.entryDialog.Kind());
  ui_.SetMainWindow(nullptr);
  ui_.SetTexts(nullptr);
}

QWidget* MainWindow::BuildClientArea() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("clientArea"));
  // The fixed client size together with the SetFixedSize constraint keeps the window from being
  // resized.
  client->setFixedSize(kClientWidth, kClientHeight);

  topBar_ = new ButtonBar("topBar", kTopBarHeight, client);
  topBar_->AddLeft("navigationButton");
  topBar_->AddLeft("workshopButton");
  topBar_->AddLeft("exitButton");
  auto* translucency = new QToolButton(topBar_);
  translucency->setObjectName(QStringLiteral("translucencyButton"));
  translucency->setIcon(TranslucencyGlyph());
  translucency->setFixedSize(kTranslucencyButton, kTranslucencyButton);
  topBar_->AddRight(translucency);

  wizardNavigator_ = new ButtonBar("wizardNavigator", kNavigatorHeight, client);
  wizardNavigator_->AddLeft("exportToHtmlButton");
  wizardNavigator_->AddRight("wizardBackButton");
  wizardNavigator_->AddRight("wizardNextButton");

  workshopNavigator_ = new ButtonBar("workshopNavigator", kNavigatorHeight, client);
  for (const char* name : {"workshopNewButton", "saveAsTemplateButton", "saveAsButton", "workshopOpenButton"}) workshopNavigator_->AddLeft(name);
  workshopNavigator_->AddRight("workshopBackButton")->hide();  // never shown
  workshopNavigator_->AddRight("workshopNextButton");

  statusBar_ = new PanelStatusBar(client);
  connect(statusBar_, &PanelStatusBar::panelClicked, this, [this](int panel) {
    // Panel 3 does what View > Default Buttons Folder does.
    if (panel != PanelStatusBar::kLinkPanel) return;
    // Triggering the action runs its bound handler through Run, so this click also redraws the
    // window.
    NamedChild<QAction>(*this, QStringLiteral("defaultButtonsFolderItem"))->trigger();
  });

  // From top to bottom: the top bar, the pages (stretch 1, all the spare height), the wizard
  // navigator, the workshop navigator and the status bar. Refresh sets each navigator's visibility
  // from the core.
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(topBar_);
  layout->addWidget(BuildPages(), 1);
  layout->addWidget(wizardNavigator_);
  layout->addWidget(workshopNavigator_);
  layout->addWidget(statusBar_);
  return client;
}

// The order is fixed. pageArea_ holds the editor (0), the new-button page (1) and the navigation
// page (2); wizardPages_ holds the list (0), button (1) and export (2) pages. Refresh casts the
// core's page and subPage straight to these indexes.
QWidget* MainWindow::BuildPages() {
  pageArea_ = new QStackedWidget(this);
  pageArea_->setObjectName(QStringLiteral("pageArea"));
  editorPage_ = new EditorPage(form_, Runner(), pageArea_);
  pageArea_->addWidget(editorPage_);
  newButtonPage_ = new NewButtonPageView(form_, Runner(), pageArea_);
  pageArea_->addWidget(newButtonPage_);
  QWidget* navigation = Page(pageArea_, "navigationPage");

  wizardPages_ = new QStackedWidget(navigation);
  wizardPages_->setObjectName(QStringLiteral("wizardPages"));
  listPage_ = new NavigationListPage(form_, Runner(), wizardPages_);
  buttonPage_ = new ButtonPageView(form_, Runner(), wizardPages_);
  exportPage_ = new ExportPageView(form_, Runner(), wizardPages_);
  wizardPages_->addWidget(listPage_);
  wizardPages_->addWidget(buttonPage_);
  wizardPages_->addWidget(exportPage_);

  auto* layout = new QVBoxLayout(navigation);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(wizardPages_);
  return pageArea_;
}

// Every control's handler comes here: CallHandler runs it through the UI port, then the whole
// window is redrawn from the core's state, whatever the handler changed.
void MainWindow::Run(const std::function<void()>& handler) {
  CallHandler(ui_, handler);
  Refresh();
}

// Hands Run to the pages and dialogs, so their handlers redraw the main window as well.
HandlerRunner MainWindow::Runner() {
  return [this](const std::function<void()>& handler) { Run(handler); };
}

// Buttons bind their clicked signal and actions their triggered signal. Any other kind of object
// throws std::logic_error, and since Bind is only called while the window is built, that happens
// during construction.
void MainWindow::Bind(const char* name, const std::function<void()>& handler) {
  QObject* control = &ControlInWindow(*this, QString::fromLatin1(name));
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] { Run(handler); });
  } else if (auto* item = qobject_cast<QAction*>(control)) {
    connect(item, &QAction::triggered, this, [this, handler] { Run(handler); });
  } else {
    throw std::logic_error(std::string("\"") + name + "\" is neither a button nor a menu item");
  }
}

void MainWindow::BindBars() {
  Bind("navigationButton", [this] { form_.OnNavigationClicked(); });
  Bind("workshopButton", [this] { form_.OnWorkshopClicked(); });
  // Closing goes through closeEvent, where the core may refuse.
  Bind("exitButton", [this] { close(); });
  Bind("translucencyButton", [this] { form_.OnTranslucencyClicked(); });
  Bind("exportToHtmlButton", [this] { form_.exportPage.OnExportToHtmlButtonClicked(form_.ExportPageContext()); });
  Bind("wizardBackButton", [this] { form_.OnWizardBackClicked(); });
  Bind("wizardNextButton", [this] { form_.OnWizardNextClicked(); });
  Bind("saveAsTemplateButton", [this] { form_.templates.SaveAsTemplate(); });
  Bind("saveAsButton", [this] { form_.templates.OnSaveAsClicked(); });
  Bind("workshopNewButton", [this] { form_.OnWorkshopNewClicked(); });
  Bind("workshopOpenButton", [this] { form_.OnWorkshopOpenClicked(); });
  Bind("workshopNextButton", [this] { form_.OnWorkshopNextClicked(); });
  // These two live in the pages and are found by name like the rest.
  Bind("editNormalButton", [this] { form_.OnEditNormalButtonClicked(); });
  Bind("editMouseOverButton", [this] { form_.OnEditMouseOverButtonClicked(); });
}

void MainWindow::BindMenu() {
  ProjectCommands& projects = form_.projects;
  Bind("newProjectItem", [&projects] { projects.NewProject(); });
  Bind("openProjectItem", [&projects] { projects.OpenProjectFromDialog(); });
  Bind("saveItem", [&projects] { projects.SaveProject(); });
  Bind("saveProjectAsItem", [&projects] { projects.SaveProjectAs(); });
  Bind("exportToHtmlItem", [this] { form_.exportPage.OnExportToHtmlClicked(form_.ExportPageContext()); });
  // The hidden File item is the View item's twin.
  Bind("hiddenButtonsFolderItem", [this] { form_.templates.OnButtonsFolderClicked(); });
  Bind("previousButtonsFolderItem", [this] { form_.templates.OnPreviousButtonsFolderClicked(); });
  Bind("clearHistoryFilesItem", [&projects] { projects.OnClearHistoryFilesClicked(); });
  Bind("exitItem", [this] { close(); });
  Bind("undoItem", [this] { form_.editor.OnUndoClicked(form_.EditorPageContext()); });
  Bind("redoItem", [this] { form_.editor.OnRedoClicked(form_.EditorPageContext()); });
  Bind("copyItem", [this] { form_.OnCopyClicked(); });
  Bind("pasteItem", [this] { form_.OnPasteClicked(); });
  Bind("buttonsFolderItem", [this] { form_.templates.OnButtonsFolderClicked(); });
  Bind("defaultButtonsFolderItem", [this] { form_.templates.OnDefaultButtonsFolderClicked(); });
  Bind("htmlFolderItem", [this] { form_.exportPage.OnHtmlFolderClicked(form_.ExportPageContext()); });
  Bind("gettingStartedItem", [this] {
    OpenGettingStarted(ui_, ProgramEnvironment::Current(), form_.texts);
  });
  Bind("aboutItem", [this] { about_->exec(); });
  // After the core changes the language, the window and every dialog take the new texts at once.
  Bind("languagesItem", [this] { form_.OnLanguagesClicked(); ApplyLanguage(); });

  auto* file = NamedChild<QMenu>(*this, QStringLiteral("fileMenu"));
  // Parented to the File menu; a chosen entry opens that project through Run.
  history_ = new HistoryMenu(*file);
  connect(history_, &HistoryMenu::chosen, this, [this, &projects](const std::string& project) {
    Run([&projects, project] { projects.OpenProjectFromHistory(project); });
  });
  // The core is called just before the File menu opens, and the Refresh that follows rebuilds the
  // history entries before the menu appears.
  connect(file, &QMenu::aboutToShow, this,
          [this, &projects] { Run([&projects] { projects.OnFileMenuOpened(); }); });
  // Likewise the View menu lets the core update its state just before the menu shows.
  connect(NamedChild<QMenu>(*this, QStringLiteral("viewMenu")), &QMenu::aboutToShow, this,
          [this] { Run([this] { form_.OnViewMenuOpened(); }); });
}

// Each name is looked up as in Bind and disabled as a widget or as an action, whichever it is.
// Refresh never touches these two, so they stay disabled.
void MainWindow::DisableUnbound() {
  for (const char* name : kUnbound) {
    QObject* control = &ControlInWindow(*this, QString::fromLatin1(name));
    if (auto* widget = qobject_cast<QWidget*>(control)) widget->setEnabled(false);
    if (auto* action = qobject_cast<QAction*>(control)) action->setEnabled(false);
  }
}

QStringList MainWindow::ApplyLanguage() {
  // Qt's own texts switch to the locale the language table gives, before the window's texts are
  // applied.
  UseQtTextsFor(form_.texts.Text("Language2", "Locale"));
  // Only the window's missing names are returned; anything the dialogs miss is not added.
  const QStringList missing = ApplyTexts(*this, "MainForm", form_.texts);
  entryDialog_->ApplyLanguage();
  buttonsFolderDialog_->ApplyLanguage();
  about_->ApplyLanguage();
  picturePreviewWindow_->ApplyLanguage();
  if (auto* languages = findChild<LanguagesDialogWindow*>()) languages->ApplyLanguage();
  editorDialogs_->ApplyLanguage();
  return missing;
}

// The zero-delay timer lets the show finish, and any first focus change arrive, before this
// fallback entry.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Should no control of the page area take the focus, it is entered all
  // the same once the window is up.
  if (!pageAreaEntered_) QTimer::singleShot(0, this, &MainWindow::EnterPageArea);
}

// Runs at most once: first the core's page-area step, then the start project, if any, opened the
// same way as a history entry.
void MainWindow::EnterPageArea() {
  if (pageAreaEntered_) return;
  pageAreaEntered_ = true;
  Run([this] { form_.OnPageAreaEntered(); });
  if (startProject_.empty()) return;
  const std::string project = std::exchange(startProject_, {});
  Run([this, &project] { form_.projects.OpenProjectFromHistory(project); });
}

// The core decides whether the window may close. On a refusal the event is ignored and the window
// is redrawn, since the query may have changed state. Only an allowed close saves the settings.
void MainWindow::closeEvent(QCloseEvent* event) {
  bool allowed = false;
  // CallHandler rather than Run, because whether to redraw depends on the answer.
  CallHandler(ui_, [this, &allowed] { allowed = form_.OnCloseQuery(); });
  if (!allowed) {
    event->ignore();
    Refresh();
    return;
  }
  form_.SaveSettingsOnClose();
  QMainWindow::closeEvent(event);
}

void MainWindow::OpenAtStart(const std::string& project) { startProject_ = project; }

// Runs after every handler and sets every piece of state outright, so the window always matches
// the core.
void MainWindow::Refresh() {
  const ShellState& shell = form_.shell;
  setWindowTitle(QString::fromStdString(shell.caption));
  pageArea_->setCurrentIndex(static_cast<int>(shell.page));
  wizardPages_->setCurrentIndex(static_cast<int>(shell.subPage));
  wizardNavigator_->setVisible(shell.wizardNavigatorVisible);
  workshopNavigator_->setVisible(shell.workshopNavigatorVisible);
  statusBar_->SetTexts(shell.statusPanels);
  // opacity is a fraction of ShellState::kOpaque; for example, an opacity of half of kOpaque gives
  // 0.5. A window that is not translucent is fully opaque.
  setWindowOpacity(shell.translucent ? static_cast<double>(shell.opacity) / ShellState::kOpaque
                                     : 1.0);

  NamedChild<QPushButton>(*this, QStringLiteral("navigationButton"))->setEnabled(shell.navigationButtonEnabled);
  NamedChild<QPushButton>(*this, QStringLiteral("exportToHtmlButton"))->setEnabled(shell.ExportToHtmlButtonEnabled);
  NamedChild<QAction>(*this, QStringLiteral("exportToHtmlItem"))->setEnabled(shell.ExportToHtmlItemEnabled);
  NamedChild<QAction>(*this, QStringLiteral("saveItem"))->setEnabled(shell.SaveItemEnabled);
  NamedChild<QAction>(*this, QStringLiteral("previousButtonsFolderItem"))->setEnabled(shell.PreviousButtonsFolderItemEnabled);
  NamedChild<QPushButton>(*this, QStringLiteral("saveAsButton"))->setEnabled(shell.saveAsButtonEnabled);
  // Commands that would do nothing where the user is are greyed out.
  const CommandStates commands = CommandStatesOf(form_);
  NamedChild<QPushButton>(*this, QStringLiteral("wizardBackButton"))->setEnabled(commands.wizardBack);
  NamedChild<QPushButton>(*this, QStringLiteral("wizardNextButton"))->setEnabled(commands.wizardNext);
  NamedChild<QPushButton>(*this, QStringLiteral("workshopNextButton"))->setEnabled(commands.workshopNext);
  NamedChild<QAction>(*this, QStringLiteral("copyItem"))->setEnabled(commands.copy);
  NamedChild<QAction>(*this, QStringLiteral("pasteItem"))->setEnabled(commands.paste);
  NamedChild<QAction>(*this, QStringLiteral("undoItem"))->setEnabled(commands.undo);
  NamedChild<QAction>(*this, QStringLiteral("redoItem"))->setEnabled(commands.redo);
  history_->Show(form_.recentProjects.Menu());

  // Then every page, and the two windows that follow the core, are redrawn.
  listPage_->Refresh();
  buttonPage_->Refresh();
  exportPage_->Refresh();
  newButtonPage_->Refresh();
  editorPage_->Refresh();
  buttonsFolderDialog_->Refresh();
  picturePreviewWindow_->Refresh();
}

}  // namespace glintex::gui
