// A language reaches every text a user can see: each caption, title, menu
// item, list entry and tool hint of every window comes from the language in
// force. And choosing a language leaves the page shown as it was.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "gui/port/NamedWidget.h"
#include "lang/BuiltInTexts.h"

using glintex::gui::NamedChild;

class LanguageSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void everyVisibleTextComesFromTheLanguage();
  void choosingALanguageOnTheEditorPageKeepsItsButtons();
  void qtsOwnTextsFollowTheLanguage();
  void commandsThatDoNothingStayGreyedOutAcrossASwitch();
};

namespace {

using glintex::testing::WhenModalShows;
using glintex::testing::WindowNamed;

// Every text of a language file "Marked.jez" starts with this mark.
constexpr char kMark = '~';

// A language file giving every key of the table the text "~Key".
void WriteMarkedLanguage(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> sections;  // each section once
  for (const glintex::LanguageEntry& e : glintex::BuiltInTexts()) {
    auto it = std::find_if(sections.begin(), sections.end(),
                           [&](const auto& s) { return s.first == e.section; });
    if (it == sections.end()) it = sections.insert(sections.end(), {std::string(e.section), ""});
    it->second += std::string(e.key) + "=" + kMark + std::string(e.key) + "\n";
  }
  std::ofstream file(folder + "/Marked.jez");
  for (const auto& [name, lines] : sections) file << "[" << name << "]\n" << lines;
}

void ChooseFirstLanguage(glintex::testing::MainWindowFixture& f, bool& shown) {
  WhenModalShows(WindowNamed("LanguagesDialog"), [&](QWidget& dialog) {
    auto* list = NamedChild<QListWidget>(dialog, "languageList");
    list->setCurrentRow(0);
    emit list->itemDoubleClicked(list->item(0));
  }, shown);
  NamedChild<QAction>(f.window, "languagesItem")->trigger();
}

// Controls whose texts are data, never the program's words: the main
// window's title (the program's and the project's names), language names
// (English among them, named in its own language as the others are), the
// installed fonts, button sizes, the maker's address.
bool ShowsData(const QWidget& w) {
  static const QStringList kDataControls = {"MainForm", "languageList", "englishButton",
                                            "fontList", "sizeBox", "subMenuSizeBox", "linkLabel"};
  return kDataControls.contains(w.objectName());
}

// Windows that take their texts from their model each time they open.
bool TextsOnOpening(const QWidget& window) {
  return window.objectName() == QLatin1String("ButtonsFolderNameDialog");
}

// Whether a text shown to the user is one a language must give: any text
// with a letter (numbers, arrows and "..." are the same in every language).
bool NeedsLanguage(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

struct Collector {
  QStringList unmarked;

  void Check(const QObject& where, const char* what, const QString& text) {
    if (!NeedsLanguage(text) || text.startsWith(QLatin1Char(kMark))) return;
    QString owner = where.objectName();
    if (auto* widget = qobject_cast<const QWidget*>(&where); widget != nullptr && widget->window() != nullptr) {
      owner = widget->window()->objectName() + "/" + owner;
    }
    unmarked << owner + " " + what + ": " + text;
  }

  void Window(const QWidget& window) {
    Widget(window);
    for (const QWidget* child : window.findChildren<QWidget*>()) {
      if (child->window() == &window) Widget(*child);
    }
  }

  void Widget(const QWidget& w) {
    if (ShowsData(w)) return;
    if (w.isWindow()) Check(w, "title", w.windowTitle());
    Check(w, "hint", w.toolTip());
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) Check(w, "text", button->text());
    if (auto* label = qobject_cast<const QLabel*>(&w)) Check(w, "text", label->text());
    if (auto* group = qobject_cast<const QGroupBox*>(&w)) Check(w, "title", group->title());
    if (auto* combo = qobject_cast<const QComboBox*>(&w); combo != nullptr && !combo->isEditable()) {
      for (int i = 0; i < combo->count(); ++i) Check(w, "item", combo->itemText(i));
    }
    if (auto* list = qobject_cast<const QListWidget*>(&w)) {
      for (int i = 0; i < list->count(); ++i) Check(w, "item", list->item(i)->text());
    }
    if (auto* tree = qobject_cast<const QTreeWidget*>(&w)) {
      for (int i = 0; i < tree->columnCount(); ++i) Check(w, "column", tree->headerItem()->text(i));
    }
    if (auto* menu = qobject_cast<const QMenu*>(&w)) {
      Check(w, "title", menu->title());
      for (const QAction* item : menu->actions()) {
        if (!item->isSeparator()) Check(*item, "item", item->text());
      }
    }
  }
};

}  // namespace

void LanguageSwitchTest::everyVisibleTextComesFromTheLanguage() {
  glintex::testing::MainWindowFixture f;
  WriteMarkedLanguage(f.form.folders.LanguageFolder);
  QVERIFY(f.Up());
  bool shown = false;
  ChooseFirstLanguage(f, shown);
  QVERIFY(shown);

  Collector texts;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (!TextsOnOpening(*window)) texts.Window(*window);
  }
  glintex::ButtonsFolderNameDialog& nameDialog = f.form.exportPage.buttonsFolderNameDialog;
  bool nameDialogShown = false;
  WhenModalShows(WindowNamed("ButtonsFolderNameDialog"), [&](QWidget& dialog) {
    texts.Window(dialog);
    NamedChild<QPushButton>(dialog, "cancelButton")->click();
  }, nameDialogShown);
  nameDialog.BeginModal();
  f.ui.ShowModal(nameDialog);
  QVERIFY(nameDialogShown);
  QVERIFY2(texts.unmarked.isEmpty(), qPrintable(texts.unmarked.join(QLatin1Char('\n'))));
}

void LanguageSwitchTest::choosingALanguageOnTheEditorPageKeepsItsButtons() {
  glintex::testing::MainWindowFixture f;
  WriteMarkedLanguage(f.form.folders.LanguageFolder);
  QVERIFY(f.Up());
  f.Find<QPushButton>("workshopButton")->click();      // the new-button page
  f.Find<QPushButton>("workshopNextButton")->click();  // the editor page
  QVERIFY(f.Find<QWidget>("editorPage")->isVisible());
  const char* const kBottomButtons[] = {"workshopNewButton", "saveAsTemplateButton", "saveAsButton",
                                        "workshopOpenButton", "workshopNextButton"};
  const auto allShown = [&] {
    return std::all_of(std::begin(kBottomButtons), std::end(kBottomButtons),
                       [&](const char* name) { return f.Find<QPushButton>(name)->isVisible(); });
  };
  QVERIFY(allShown());

  bool shown = false;
  ChooseFirstLanguage(f, shown);
  QVERIFY(shown);
  QVERIFY(allShown());
  QCOMPARE(f.Find<QPushButton>("workshopNewButton")->text(), QStringLiteral("~New"));
  // The status bar keeps the editor's panels: no link to the default folder.
  QVERIFY(f.form.shell.statusPanels[3].empty());

  // And back to English, with the dialog's own button.
  bool englishShown = false;
  WhenModalShows(WindowNamed("LanguagesDialog"), [&](QWidget& dialog) {
    NamedChild<QPushButton>(dialog, "englishButton")->click();
  }, englishShown);
  f.Find<QAction>("languagesItem")->trigger();
  QVERIFY(englishShown);
  QVERIFY(allShown());
  QCOMPARE(f.Find<QPushButton>("workshopNewButton")->text(), QStringLiteral("New"));
  QVERIFY(!f.Find<QPushButton>("workshopBackButton")->isVisible());
  QVERIFY(f.Find<QWidget>("editorPage")->isVisible());
}

void LanguageSwitchTest::qtsOwnTextsFollowTheLanguage() {
  const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(translations + "/qtbase_de.qm")) {
    QSKIP("Qt's German texts are not installed (Debian package qt6-translations-l10n)");
  }
  glintex::testing::MainWindowFixture f;
  std::ofstream(f.form.folders.LanguageFolder + "/Deutsch.jez") << "[Language2]\nLocale=de\n";
  QVERIFY(f.Up());
  const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  QCOMPARE(cancel(), QStringLiteral("Cancel"));
  bool shown = false;
  ChooseFirstLanguage(f, shown);
  QVERIFY(shown);
  QCOMPARE(cancel(), QStringLiteral("Abbrechen"));

  bool englishShown = false;
  WhenModalShows(WindowNamed("LanguagesDialog"), [&](QWidget& dialog) {
    NamedChild<QPushButton>(dialog, "englishButton")->click();
  }, englishShown);
  f.Find<QAction>("languagesItem")->trigger();
  QVERIFY(englishShown);
  QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

// Back on the first sub-page, the workshop's Next outside the new-button
// page, and Copy, Paste, Undo and Redo outside the editor are greyed out,
// and a language switch keeps every control's enabled state.
void LanguageSwitchTest::commandsThatDoNothingStayGreyedOutAcrossASwitch() {
  glintex::testing::MainWindowFixture f;
  WriteMarkedLanguage(f.form.folders.LanguageFolder);
  QVERIFY(f.Up());
  const auto enabled = [&f] {
    QStringList on;
    for (QWidget* w : f.window.findChildren<QWidget*>()) {
      if (!w->objectName().isEmpty() && w->isEnabled()) on << w->objectName();
    }
    for (QAction* a : f.window.findChildren<QAction*>()) {
      if (!a->objectName().isEmpty() && a->isEnabled()) on << a->objectName();
    }
    on.sort();
    return on;
  };
  const QStringList atStart = enabled();
  for (const char* off : {"wizardBackButton", "workshopNextButton", "copyItem", "pasteItem",
                          "undoItem", "redoItem"}) {
    QVERIFY2(!atStart.contains(QLatin1String(off)), off);
  }
  QVERIFY(atStart.contains(QStringLiteral("wizardNextButton")));

  bool shown = false;
  ChooseFirstLanguage(f, shown);
  QVERIFY(shown);
  QCOMPARE(enabled(), atStart);

  // One sub-page on, Back goes back.
  f.Find<QPushButton>("wizardNextButton")->click();
  QVERIFY(f.Find<QPushButton>("wizardBackButton")->isEnabled());
  QVERIFY(!f.Find<QAction>("undoItem")->isEnabled());
}

QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
