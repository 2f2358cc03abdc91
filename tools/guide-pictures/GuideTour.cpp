/*
 * Drives the live main window through a fixed sequence of steps: an empty list, added entries, the
 * Button and Export sub-pages, a drop-down, the generator, Save as Template and the editor. After
 * each step it writes a PNG grab of the window or a dialog into the picture folder. Each action
 * finds a widget by object name, acts on it, then pumps events through Settle so that the form's
 * state is current before it is checked. Answers, folders, fonts and colours for dialogs are
 * queued on the scripted UI before the click that raises them. Modal dialogs are driven from a
 * polling timer started before they open. A failed check, or a problem the scripted UI records,
 * ends the tour with a TourError.
 */
#include "GuideTour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <iostream>

#include "gui/widgets/ColorSwatch.h"
#include "gui/port/NamedWidget.h"

namespace glintex::guide {
namespace {

// WithModal polls every 10 ms, so this count bounds the wait for a modal dialog.
constexpr int kModalPolls = 500;  // five seconds

// The templates the tour chooses on the Button sub-page (shipped with Glintex).
constexpr const char* kButtonSize = "120X30";
constexpr const char* kNormalTemplate = "midnight_120x30.png";
constexpr const char* kMouseOverTemplate = "midnight_120x30_over.png";
// The drop-down's buttons: of another colour than the bar's.
constexpr const char* kSubMenuSize = "120X30";
constexpr const char* kSubMenuNormalTemplate = "teal_120x30.png";
constexpr const char* kSubMenuOverTemplate = "teal_120x30_over.png";

// A bold caption font. The normal and mouse-over faces differ only in colour.
Font CaptionFont(Color color) {
  Font font;
  font.name = "DejaVu Sans";
  font.height = -13;
  font.bold = true;
  font.color = color;
  return font;
}

// Matches a template's full path by its file name.
bool EndsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The row of the Button sub-page's picture lists that shows `templateName`.
int TemplateRowOf(const ButtonPage& page, const std::string& templateName) {
  // The index into sizeMatches is used as the picker row, so the picker rows are taken to follow
  // the same order.
  const auto& matches = page.tables.sizeMatches;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    // The "/" keeps a name from matching the tail of a longer file name, so "teal_120x30.png" does
    // not match "xteal_120x30.png".
    if (EndsWith(matches[i].TemplateFile, "/" + templateName)) return static_cast<int>(i);
  }
  throw TourError("the picture lists offer no " + templateName);
}

int SizeEntryOf(const ButtonPage& page, const std::string& size) {
  const auto& items = page.tables.sizeList.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == size) return static_cast<int>(i);
  }
  throw TourError("the size box offers no " + size);
}

}  // namespace

GuideTour::GuideTour(gui::MainWindow& window, MainForm& form, ScriptedUi& ui, QString pictureFolder,
                     std::string workFolder)
    : window_(window),
      form_(form),
      ui_(ui),
      pictureFolder_(std::move(pictureFolder)),
      workFolder_(std::move(workFolder)) {}

void GuideTour::Run() {
  // The steps run in this order because each relies on state left by the ones before it, such as
  // the entries added before the Button sub-page. After each step the first problem the scripted
  // UI has recorded stops the tour.
  for (void (GuideTour::*step)() : {&GuideTour::EmptyList, &GuideTour::AddEntries,
                                    &GuideTour::ButtonSubPage, &GuideTour::ExportSubPage,
                                    &GuideTour::DropDown,
                                    &GuideTour::Generator, &GuideTour::SaveAsTemplate,
                                    &GuideTour::Editor}) {
    (this->*step)();
    if (!ui_.problems.empty()) throw TourError(ui_.problems.front());
  }
}

void GuideTour::EmptyList() {
  window_.show();
  window_.activateWindow();
  // The window's first scan runs after it is shown. The tour waits for at least one template,
  // within QTest's default timeout.
  if (!QTest::qWaitFor([this] { return form_.buttons.tables.TemplateCount > 0; })) {
    throw TourError("the first scan found no templates");
  }
  Settle();
  Save(window_, "empty-list");
}

void GuideTour::AddEntries() {
  // Only the first entry passes a grab name, so the dialog is photographed once.
  AddEntry("Home", "http://www.example.com/", "_self", "Home page", "entry-dialog");
  AddEntry("Products", "http://www.example.com/products.html", "_self", "Our products", {});
  AddEntry("Downloads", "http://www.example.com/downloads.html", "_self", "Downloads", {});
  AddEntry("About us", "http://www.example.com/about.html", "_self", "About us", {});
  AddEntry("Contact", "http://www.example.com/contact.html", "_self", "Write to us", {});
  Settle();
  Save(window_, "entries");
}

void GuideTour::AddEntry(const char* caption, const char* url, const char* target,
                         const char* altText, const QString& grab) {
  // Clicking Add runs the dialog's own event loop. The drive callback fills the dialog from the
  // polling timer while that loop runs.
  WithModal(
      QStringLiteral("EntryDialog"), [this] { Click("addButton"); },
      [&](QWidget& dialog) {
        auto* captionBox = gui::NamedChild<QLineEdit>(dialog, QStringLiteral("captionEdit"));
        auto* urlBox = gui::NamedChild<QLineEdit>(dialog, QStringLiteral("urlEdit"));
        auto* targetBox = gui::NamedChild<QComboBox>(dialog, QStringLiteral("targetBox"));
        auto* altTextBox = gui::NamedChild<QLineEdit>(dialog, QStringLiteral("altTextEdit"));
        // Selecting all first makes the typed text replace whatever the field already holds.
        captionBox->selectAll();
        QTest::keyClicks(captionBox, QString::fromUtf8(caption));
        urlBox->selectAll();
        QTest::keyClicks(urlBox, QString::fromUtf8(url));
        targetBox->setEditText(QString::fromUtf8(target));
        altTextBox->selectAll();
        QTest::keyClicks(altTextBox, QString::fromUtf8(altText));
        // Focus returns to the caption field, so the grab shows that field focused.
        captionBox->setFocus();
        if (!grab.isEmpty()) {
          Settle();
          Save(dialog, grab);
        }
        gui::NamedChild<QAbstractButton>(dialog, QStringLiteral("okButton"))->click();
      });
  // The new entry must be the last one in the list and carry the caption just typed.
  if (form_.navigation.Entries().empty() || form_.navigation.Entries().back().Caption != caption) {
    throw TourError(std::string("the entry \"") + caption + "\" was not added");
  }
}

void GuideTour::ButtonSubPage() {
  Click("wizardNextButton");
  const ButtonPage& page = form_.buttons;
  // The size is chosen first, because the pickers offer only templates of the chosen size and
  // their rows are looked up after it.
  Choose("sizeBox", SizeEntryOf(page, kButtonSize));
  Choose("normalPicker", TemplateRowOf(page, kNormalTemplate));
  Choose("mouseOverPicker", TemplateRowOf(page, kMouseOverTemplate));
  // The font is queued before the click that opens the font dialog, which takes it from the queue.
  ui_.fonts.push_back(CaptionFont(MakeColor(255, 255, 255)));
  Click("normalFontButton");
  ui_.fonts.push_back(CaptionFont(MakeColor(255, 214, 110)));
  Click("mouseOverFontButton");
  Settle();
  Save(window_, "button-page");
}

void GuideTour::ExportSubPage() {
  const std::string site = workFolder_ + "/site";
  std::filesystem::create_directories(site);
  Click("wizardNextButton");
  // The folder is queued before Browse asks for it.
  ui_.folders.push_back(site);
  Click("browseButton");
  Settle();
  Save(window_, "export-page");

  ui_.saveFiles.push_back(site + "/index.html");
  ui_.answers.push_back(Answer::No);  // the page is photographed, not opened
  Click("exportToHtmlButton");
  if (!std::filesystem::is_regular_file(site + "/index.html")) {
    throw TourError("Export To HTML wrote no page");
  }
  std::cout << "exported " << site << "/index.html\n";
}

// Two entries go into the drop-down of "Products": added at the end, moved up
// under it and made its sub-entries; they get buttons of their own and the
// bar is exported in the modern markup, which opens drop-downs.
void GuideTour::DropDown() {
  // Two steps back lead from the Export sub-page to the entry list.
  Click("wizardBackButton");
  Click("wizardBackButton");
  AddEntry("Tools", "http://www.example.com/tools.html", "_self", "Tools", {});
  AddEntry("Kits", "http://www.example.com/kits.html", "_self", "Kits", {});
  for (const char* caption : {"Tools", "Kits"}) {
    SelectRow(caption);
    // From the end of the list to just under Products.
    while (form_.navigation.Entries().at(2).Caption != caption) Click("moveUpButton");
    Click("makeSubEntryButton");
  }
  const std::vector<NavItem>& subs = form_.navigation.Entries().at(1).subEntries;
  if (subs.size() != 2 || subs[0].Caption != "Tools" || subs[1].Caption != "Kits") {
    throw TourError("Tools and Kits did not go under Products");
  }
  Settle();
  Save(window_, "drop-down-list");

  Click("wizardNextButton");
  // Turns on buttons of their own for the drop-down entries.
  Click("ownSubMenuCheck");
  Choose("subMenuSizeBox", SizeEntryOf(form_.buttons, kSubMenuSize));
  Choose("subMenuNormalPicker", SubMenuRowOf(kSubMenuNormalTemplate));
  Choose("subMenuOverPicker", SubMenuRowOf(kSubMenuOverTemplate));
  Settle();
  Save(window_, "sub-menu-buttons");

  const std::string site = workFolder_ + "/menu";
  std::filesystem::create_directories(site);
  Click("wizardNextButton");
  // The enumerator's value is used directly as the combo box row.
  Choose("markupBox", static_cast<int>(ExportMarkup::Modern));
  ui_.folders.push_back(site);
  Click("browseButton");
  ui_.saveFiles.push_back(site + "/index.html");
  ui_.answers.push_back(Answer::No);  // the page is photographed, not opened
  Click("exportToHtmlButton");
  if (!std::filesystem::is_regular_file(site + "/index.html")) {
    throw TourError("Export To HTML wrote no drop-down page");
  }
  std::cout << "exported " << site << "/index.html\n";
}

void GuideTour::SelectRow(const char* caption) {
  auto* list = Find<QTreeWidget>("navigationList");
  const QList<QTreeWidgetItem*> found =
      list->findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive, 0);
  if (found.isEmpty()) throw TourError(std::string("the list shows no \"") + caption + "\"");
  list->setCurrentItem(found.first());
  Settle();
}

int GuideTour::SubMenuRowOf(const std::string& templateName) const {
  const auto& matches = form_.buttons.subMenuMatches;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (EndsWith(matches[i].TemplateFile, "/" + templateName)) return static_cast<int>(i);
  }
  throw TourError("the sub-menu lists offer no " + templateName);
}

void GuideTour::Generator() {
  Click("workshopButton");
  Find<QSpinBox>("widthEdit")->setValue(120);
  Find<QSpinBox>("heightEdit")->setValue(30);
  ui_.colors.push_back(MakeColor(255, 244, 214));
  // The colour is queued, then the swatch's pressed signal is emitted directly to open the colour
  // dialog that takes it.
  emit Find<gui::ColorSwatch>("beginColorSwatch")->pressed();
  ui_.colors.push_back(MakeColor(46, 139, 87));
  emit Find<gui::ColorSwatch>("endColorSwatch")->pressed();
  // Clicking the check boxes, rather than setting their state, fires the same signals a user's
  // click would.
  Find<QCheckBox>("borderCheck")->click();
  ui_.colors.push_back(MakeColor(29, 92, 57));
  emit Find<gui::ColorSwatch>("borderColorSwatch")->pressed();
  Find<QSlider>("cornerXSlider")->setValue(6);
  Find<QSlider>("cornerYSlider")->setValue(2);
  Find<QCheckBox>("antialiasCheck")->click();
  Click("workshopButton");  // the status bar shows the new size
  Settle();
  Save(window_, "new-button");
}

void GuideTour::SaveAsTemplate() {
  const int before = form_.buttons.tables.TemplateCount;
  Click("saveAsTemplateButton");
  // The new template is appended, so its row index equals the earlier count.
  if (form_.buttons.tables.TemplateCount != before + 1) throw TourError("Save as Template saved nothing");
  const std::string saved = form_.buttons.tables.templateTable.Row(before).Path;

  // The new template in the Button sub-page's list of its size.
  Click("navigationButton");
  // The navigation page may come back on the Export sub-page. One step back reaches the Button
  // sub-page, where the pickers are.
  if (form_.shell.subPage == WizardPage::Export) Click("wizardBackButton");
  const std::string name = std::filesystem::path(saved).filename().string();
  Choose("normalPicker", TemplateRowOf(form_.buttons, name));
  Settle();
  Save(window_, "saved-template");
  // Returns to the workshop, where the Editor step continues.
  Click("workshopButton");
}

void GuideTour::Editor() {
  Click("workshopNextButton");
  Settle();
  Save(window_, "editor");
}

void GuideTour::WithModal(const QString& name, const std::function<void()>& open,
                          const std::function<void(QWidget&)>& drive) {
  bool driven = false;
  std::string failure;
  // The timer lives only for this call. It is deleted before the locals its callback refers to go
  // out of scope.
  auto* poll = new QTimer;
  poll->setInterval(10);
  int polls = 0;
  // Each tick looks for an active modal with the given object name. Ticking continues until it
  // appears or kModalPolls ticks pass, then the timer stops either way.
  QObject::connect(poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if ((modal == nullptr || modal->objectName() != name) && ++polls < kModalPolls) return;
    poll->stop();
    if (modal == nullptr || modal->objectName() != name) return;
    driven = true;
    // An exception closes the dialog so that open() can return. The message is rethrown after the
    // timer is gone.
    try {
      drive(*modal);
    } catch (const std::exception& e) {
      failure = e.what();
      modal->close();
    }
  });
  poll->start();
  // open() blocks in the modal dialog's event loop, and the timer fires during that loop.
  open();
  delete poll;
  if (!failure.empty()) throw TourError(failure);
  if (!driven) throw TourError("the window \"" + name.toStdString() + "\" did not come up");
}

void GuideTour::Click(const char* name) {
  auto* button = Find<QAbstractButton>(name);
  // A disabled button is treated as an error rather than a click that silently does nothing.
  if (!button->isEnabled()) throw TourError(std::string("\"") + name + "\" is disabled");
  button->click();
  Settle();
}

void GuideTour::Choose(const char* name, int index) {
  auto* box = Find<QComboBox>(name);
  box->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, the signal Qt sends only for user choices. It is
  // emitted by hand so the form reacts as to a user's choice.
  emit box->activated(index);
  Settle();
}

void GuideTour::Save(QWidget& widget, const QString& name) {
  const QString path = QDir(pictureFolder_).filePath(name + QStringLiteral(".png"));
  // The widget is rendered into a pixmap and written as PNG. A write failure ends the tour.
  if (!widget.grab().save(path, "PNG")) throw TourError("cannot write " + path.toStdString());
  std::cout << "wrote " << path.toStdString() << '\n';
}

template <typename T>
T* GuideTour::Find(const char* name) const {
  return gui::NamedChild<T>(window_, QString::fromLatin1(name));
}

void GuideTour::Settle() {
  // Three rounds of processing events and 20 ms waits let queued and timer-driven work finish
  // before the next check or grab.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(20);
  }
}

}  // namespace glintex::guide
