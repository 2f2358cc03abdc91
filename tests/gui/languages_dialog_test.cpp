// The Languages and Download Languages windows bind to the core: Optional >
// Languages lists the language files, a double-click on one puts its texts on
// the main window and the entry dialog, and Download Languages lists what a
// local language server offers and fetches a language into the list.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <map>
#include <vector>
#include <cstdlib>
#include <fstream>

#include "../support/LocalHttpServer.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "gui/nav/EntryDialogWindow.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/WindowTexts.h"
#include "gui/shell/AboutDialogWindow.h"
#include "gui/templates/ButtonsFolderDialogWindow.h"
#include "lang/BuiltInTexts.h"

using glintex::gui::NamedChild;

class LanguagesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void doubleClickAppliesTheLanguageEverywhere();
  void downloadListsTheServerAndTheNewLanguage();
  void everyTextOfTheTableReachesItsControl();
};

namespace {

using glintex::testing::WhenModalShows;
using glintex::testing::WindowNamed;

struct Fixture : glintex::testing::MainWindowFixture {
  // The German file is written before Up(), so the Languages list finds it. Its three UTF-8 texts
  // are the ones checked later on the Back button, on the entry dialog's caption and on the
  // dialog's title.
  Fixture() {
    std::ofstream(form.folders.LanguageFolder + "/Deutsch.jez")
        << "[Navigate]\nBack=Zur\xC3\xBC" "ck\n[Add]\nAddbutton=Schaltfl\xC3\xA4" "che\n"
           "[Language]\nLanguages=Sprachen\n";
  }
  QAction* Menu() { return Find<QAction>("languagesItem"); }
};

QListWidget* List(QWidget& w) { return NamedChild<QListWidget>(w, "languageList"); }

void DoubleClickRow(QListWidget& list, int row) {
  // A double-click is a click followed by the double-click event.
  const QRect rect = list.visualItemRect(list.item(row));
  // The plain click selects the row first, so the double-click acts on that item.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace

void LanguagesDialogTest::doubleClickAppliesTheLanguageEverywhere() {
  Fixture f;
  QVERIFY(f.Up());
  QVERIFY(f.Menu()->isEnabled());
  bool shown = false;
  QStringList listed;
  WhenModalShows(WindowNamed("LanguagesDialog"), [&](QWidget& dialog) {
    for (int i = 0; i < List(dialog)->count(); ++i) listed << List(dialog)->item(i)->text();
    DoubleClickRow(*List(dialog), 0);
  }, shown);
  f.Menu()->trigger();
  QVERIFY(shown);
  // The list holds only the fixture's German file; English is not one of its rows.
  QCOMPARE(listed, QStringList{"Deutsch"});
  QCOMPARE(f.Find<QPushButton>("wizardBackButton")->text(), QString::fromUtf8("Zur\xC3\xBC" "ck"));
  QCOMPARE(QString::fromStdString(f.form.entryDialog.Caption()), QString::fromUtf8("Schaltfl\xC3\xA4" "che"));
  QCOMPARE(NamedChild<QDialog>(f.window, "LanguagesDialog")->windowTitle(), QStringLiteral("Sprachen"));
  // Choosing a row stores the chosen file's path, here ending in the language folder's
  // Deutsch.jez.
  QVERIFY(f.form.folders.LanguageFile.ends_with("/language/Deutsch.jez"));
}

void LanguagesDialogTest::downloadListsTheServerAndTheNewLanguage() {
  glintex::testing::LocalHttpServer server;
  // The server lists Español before Brezhoneg, while the dialog is expected to show Brezhoneg
  // first.
  server.Set("/Language/languages.lng", "Espa\xC3\xB1ol\nBrezhoneg\n");
  server.Set("/Language/Brezhoneg.jez", "[Navigate]\nBack=War-gil\n");
  ::setenv("GLINTEX_LANGUAGE_SERVER", server.Base().c_str(), 1);
  Fixture f;
  QVERIFY(f.Up());
  bool shown = false;
  bool downloadShown = false;
  QStringList offered;
  QStringList listedAfter;
  WhenModalShows(WindowNamed("LanguagesDialog"), [&](QWidget& dialog) {
    // This inner handler is registered while the Languages dialog is open. It answers the Download
    // dialog that the button click opens, and that click returns only after the Download dialog
    // closes, so listedAfter already holds the fetched language.
    WhenModalShows(WindowNamed("DownloadLanguagesDialog"), [&](QWidget& download) {
      // The offered list fills in after the dialog opens, so the handler polls until both served
      // names have arrived.
      QVERIFY(QTest::qWaitFor([&] { return List(download)->count() == 2; }));
      for (int i = 0; i < List(download)->count(); ++i) offered << List(download)->item(i)->text();
      // Row 0 is Brezhoneg, and double-clicking it fetches Brezhoneg.jez into the language folder.
      DoubleClickRow(*List(download), 0);
    }, downloadShown);
    NamedChild<QPushButton>(dialog, "downloadLanguagesButton")->click();
    for (int i = 0; i < List(dialog)->count(); ++i) listedAfter << List(dialog)->item(i)->text();
    NamedChild<QPushButton>(dialog, "cancelButton")->click();
  }, shown);
  f.Menu()->trigger();
  ::unsetenv("GLINTEX_LANGUAGE_SERVER");
  QVERIFY(shown && downloadShown);
  QCOMPARE(offered, (QStringList{"Brezhoneg", QString::fromUtf8("Espa\xC3\xB1ol")}));
  QCOMPARE(listedAfter, (QStringList{"Brezhoneg", "Deutsch"}));
  // Cancel leaves the language file at the value English, although a new language was downloaded.
  QCOMPARE(f.form.folders.LanguageFile, std::string("English"));  // Cancel chose nothing
}

namespace {

// The caption a control shows, or the `index`-th item of a list control.
QString Shown(QObject& control, int index) {
  // List-like controls use index: the combo item, the tree header column, or the memo line, where
  // value gives an empty string past the last line. Every other kind ignores index.
  if (auto* combo = qobject_cast<QComboBox*>(&control)) return combo->itemText(index);
  if (auto* tree = qobject_cast<QTreeWidget*>(&control)) return tree->headerItem()->text(index);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(&control)) {
    return memo->toPlainText().split(QLatin1Char('\n')).value(index);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(&control)) return label->text();
  if (auto* group = qobject_cast<QGroupBox*>(&control)) return group->title();
  if (auto* menu = qobject_cast<QMenu*>(&control)) return menu->title();
  if (auto* action = qobject_cast<QAction*>(&control)) return action->text();
  // The placeholder is not empty, so it never equals an expected text, not even the empty
  // Aligncenter text.
  return QStringLiteral("<unknown kind>");
}

// The length is passed explicitly because a string_view need not end in a null character.
QString Qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

void LanguagesDialogTest::everyTextOfTheTableReachesItsControl() {
  // A language giving every key of the table its own text, "Section.Key";
  // Aligncenter is empty.
  Fixture f;
  {
    // Each section once: only the first section of a name is read.
    std::vector<std::pair<std::string, std::string>> sections;
    for (const glintex::LanguageEntry& e : glintex::BuiltInTexts()) {
      auto it = std::find_if(sections.begin(), sections.end(),
                             [&](const auto& s) { return s.first == e.section; });
      if (it == sections.end()) it = sections.insert(sections.end(), {std::string(e.section), ""});
      it->second += std::string(e.key) + "=";
      // Only Aligncenter gets an empty text; the check on alignBox item 0 after the loop relies on
      // this.
      if (e.key != "Aligncenter") it->second += std::string(e.section) + "." + std::string(e.key);
      it->second += "\n";
    }
    std::ofstream file(f.form.folders.LanguageFolder + "/All.jez");
    for (const auto& [name, lines] : sections) file << "[" << name << "]\n" << lines;
  }
  QVERIFY(f.Up());
  auto* align = f.Find<QComboBox>("alignBox");
  // Right is picked before the language switch so that the check on currentIndex afterwards shows
  // the switch keeps the choice.
  emit align->activated(2);  // as the user picks "Right"
  QVERIFY(f.form.buttons.look.align == glintex::CaptionAlign::Right);
  bool shown = false;
  WhenModalShows(WindowNamed("LanguagesDialog"), [&](QWidget& dialog) {
    DoubleClickRow(*List(dialog), 0);
  }, shown);
  f.Menu()->trigger();
  QVERIFY(shown);

  // Table entries whose window is not in this map are skipped.
  std::map<std::string, QWidget*> windows = {
      {"MainForm", &f.window},
      {"EntryDialog", &f.window.entryDialog()},
      {"ButtonsFolderDialog", &f.window.buttonsFolderDialog()},
      {"AboutDialog", &f.window.aboutBox()},
      {"LanguagesDialog", NamedChild<QDialog>(f.window, "LanguagesDialog")}};
  QStringList missing;
  std::map<std::pair<std::string, QString>, int> nextItem;
  for (const glintex::LanguageEntry& e : glintex::BuiltInTexts()) {
    const auto window = windows.find(std::string(e.window));
    if (window == windows.end()) continue;
    const QString expected = e.key == "Aligncenter" ? QString()
                                                    : Qs(e.section) + "." + Qs(e.key);
    // A table target is a space-separated list. message and status targets name no control,
    // caption names the window title, and name.hint names a tooltip.
    for (const QString& target : Qs(e.target).split(' ', Qt::SkipEmptyParts)) {
      if (target == "message" || target.startsWith("status")) continue;
      if (target == "caption") {
        QCOMPARE(window->second->windowTitle(), expected);
        continue;
      }
      const QString name = target.section('.', 0, 0);
      if (target.endsWith(".hint")) {
        auto* control = qobject_cast<QWidget*>(glintex::gui::FindInWindow(*window->second, name));
        // Missing controls are gathered rather than failing at once, so the final comparison lists
        // every one of them.
        if (control == nullptr) missing << name;
        else QCOMPARE(control->toolTip(), expected);
        continue;
      }
      // A dotted target takes its item index from a counter per window and control. The first such
      // entry for a control checks item 0 and the next checks item 1, in table order; a plain name
      // always checks index 0.
      const int index = target.contains('.') ? nextItem[{std::string(e.window), name}]++ : 0;
      QObject* control = glintex::gui::FindInWindow(*window->second, name);
      if (control == nullptr) {
        missing << name;
        continue;
      }
      QCOMPARE(Shown(*control, index), expected);
    }
  }
  QCOMPARE(missing, QStringList());
  QCOMPARE(align->currentIndex(), 2);
  // The Aligncenter text is empty, so item 0 of the align box must show an empty text after the
  // switch.
  QCOMPARE(align->itemText(0), QString());
  // The download dialog follows the language too.
  QCOMPARE(NamedChild<QDialog>(f.window, "DownloadLanguagesDialog")->windowTitle(), QStringLiteral("Language.DownloadLanguages"));
}

QTEST_MAIN(LanguagesDialogTest)
#include "languages_dialog_test.moc"
