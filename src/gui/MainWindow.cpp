#include "gui/MainWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/ButtonBar.h"
#include "gui/ButtonPage.h"
#include "gui/ExportPage.h"
#include "gui/Glyphs.h"
#include "gui/HintTracker.h"
#include "gui/MainMenu.h"
#include "gui/NavigationListPage.h"
#include "gui/PanelStatusBar.h"
#include "gui/QtUi.h"
#include "gui/TfaboutDialog.h"
#include "gui/TfslideDialog.h"
#include "gui/WindowTexts.h"

namespace glintex::gui {

namespace {

constexpr int kTopBarHeight = 36;
constexpr int kNavigatorHeight = 42;
constexpr int kTranslucencyButton = 24;

// Controls whose handlers the core does not have yet: shown, but disabled.
// clang-format off
constexpr const char* kUnbound[] = {
    // the page flow and the workshop's bar
    "sb_navigation", "Sb_button", "SBHTML", "sbnazaj", "sbnaprej",
    "sb31", "sb14", "sb13", "sb32", "sbnext", "sbprev",
    // the menu
    "New1", "OpenProject1", "Save3", "SAve2", "ExporttoHTML1", "Buttonsfolder1",
    "SAveProjectAs1", "Save1", "ClearHistoryFiles1", "Copy1", "Paste1",
    "ButtonsFolder2", "DefaultButtonsFolder1", "HTMLFolder1", "LaNGUAGES1"};
// clang-format on

QWidget* Page(QStackedWidget* book, const char* name) {
  auto* page = new QWidget(book);
  page->setObjectName(QString::fromLatin1(name));
  book->addWidget(page);
  return page;
}

}  // namespace

MainWindow::MainWindow(Tmainform& form, QtUi& ui)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      form_(form),
      ui_(ui) {
  setObjectName(QStringLiteral("Tmainform"));
  ui_.SetMainWindow(this);
  BuildMainMenu(*this);
  setCentralWidget(BuildClientArea());
  // The window is exactly the menu bar over the fixed client area.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  hints_ = new HintTracker(this);
  connect(hints_, &HintTracker::hintChanged, this, [this](const QString& hint) {
    form_.HintChanged(hint.toStdString());
    Refresh();
  });
  BindMenu();
  DisableUnbound();

  // The windows made after the main one, in the program's order.
  fslide_ = new TfslideDialog(form_, this);
  ui_.RegisterModal(form_.fslide.Kind(), *fslide_);
  about_ = new TfaboutDialog(form_.texts, this);

  ApplyDesignCaptions(*this, "Tmainform");
  ApplyLanguage();
  Refresh();
  CentreOnDesktop();
}

MainWindow::~MainWindow() {
  ui_.UnregisterModal(form_.fslide.Kind());
  ui_.SetMainWindow(nullptr);
}

QWidget* MainWindow::BuildClientArea() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(kClientWidth, kClientHeight);

  p6_ = new ButtonBar("p6", kTopBarHeight, client);
  p6_->AddLeft("sb_navigation");
  p6_->AddLeft("Sb_button");
  connect(p6_->AddLeft("sb_exit"), &QPushButton::clicked, this, &QWidget::close);
  auto* transp = new QToolButton(p6_);
  transp->setObjectName(QStringLiteral("sbtransp"));
  transp->setIcon(TranslucencyGlyph());
  transp->setFixedSize(kTranslucencyButton, kTranslucencyButton);
  p6_->AddRight(transp);
  connect(transp, &QToolButton::clicked, this, [this] {
    form_.sbtranspClick();
    Refresh();
  });

  xinavigator_ = new ButtonBar("xinavigator", kNavigatorHeight, client);
  xinavigator_->AddLeft("SBHTML");
  xinavigator_->AddRight("sbnazaj");
  xinavigator_->AddRight("sbnaprej");

  buttonnavigator_ = new ButtonBar("buttonnavigator", kNavigatorHeight, client);
  for (const char* name : {"sb31", "sb14", "sb13", "sb32"}) buttonnavigator_->AddLeft(name);
  buttonnavigator_->AddRight("sbprev")->hide();  // never shown
  buttonnavigator_->AddRight("sbnext");

  sbar_ = new PanelStatusBar(client);
  connect(sbar_, &PanelStatusBar::panelClicked, this, [this](int panel) {
    // Panel 3 does what View > Default Buttons Folder does.
    if (panel != PanelStatusBar::kLinkPanel) return;
    if (auto* item = findChild<QAction*>(QStringLiteral("DefaultButtonsFolder1"))) item->trigger();
  });

  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(p6_);
  layout->addWidget(BuildPages(), 1);
  layout->addWidget(xinavigator_);
  layout->addWidget(buttonnavigator_);
  layout->addWidget(sbar_);
  return client;
}

QWidget* MainWindow::BuildPages() {
  nbook_ = new QStackedWidget(this);
  nbook_->setObjectName(QStringLiteral("nbook"));
  // The editor and the new-button page are filled by their own windows' code.
  Page(nbook_, "Main");
  Page(nbook_, "newbutton");
  QWidget* navigation = Page(nbook_, "newnavigation");

  notebook_ = new QStackedWidget(navigation);
  notebook_->setObjectName(QStringLiteral("Notebook"));
  listPage_ = new NavigationListPage(form_, notebook_);
  buttonPage_ = new ButtonPage(notebook_);
  notebook_->addWidget(listPage_);
  notebook_->addWidget(buttonPage_);
  notebook_->addWidget(new ExportPage(notebook_));
  connect(listPage_, &NavigationListPage::changed, this, &MainWindow::Refresh);

  auto* layout = new QVBoxLayout(navigation);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(notebook_);
  return nbook_;
}

void MainWindow::BindMenu() {
  if (auto* exit = findChild<QAction*>(QStringLiteral("Exit1"))) {
    connect(exit, &QAction::triggered, this, &QWidget::close);
  }
  if (auto* about = findChild<QAction*>(QStringLiteral("About1"))) {
    connect(about, &QAction::triggered, this, [this] { about_->exec(); });
  }
}

void MainWindow::DisableUnbound() {
  for (const char* name : kUnbound) {
    QObject* control = FindInWindow(*this, QString::fromLatin1(name));
    if (auto* widget = qobject_cast<QWidget*>(control)) widget->setEnabled(false);
    if (auto* action = qobject_cast<QAction*>(control)) action->setEnabled(false);
  }
}

QStringList MainWindow::ApplyLanguage() {
  const QStringList missing = ApplyTexts(*this, "Tmainform", form_.texts);
  fslide_->ApplyLanguage();
  about_->ApplyLanguage();
  return missing;
}

void MainWindow::Refresh() {
  const ShellState& shell = form_.shell;
  setWindowTitle(QString::fromStdString(shell.caption));
  nbook_->setCurrentIndex(static_cast<int>(shell.page));
  notebook_->setCurrentIndex(static_cast<int>(shell.subPage));
  xinavigator_->setVisible(shell.xinavigatorVisible);
  buttonnavigator_->setVisible(shell.buttonnavigatorVisible);
  sbar_->SetTexts(shell.statusPanels);
  setWindowOpacity(shell.translucent ? static_cast<double>(shell.opacity) / ShellState::kOpaque
                                     : 1.0);
  buttonPage_->SlikaA()->setVisible(shell.SlikaAVisible);
  listPage_->Refresh();
}

void MainWindow::CentreOnDesktop() {
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

}  // namespace glintex::gui
