/*
 * Builds the export sub-page of the navigation wizard over the core's form.exportPage and sends
 * every user action through the HandlerRunner run_, passing form_.ExportPageContext() to the
 * handlers that take one. The constructor builds the file group (HTML folder, picture folder name,
 * markup, page language, densities, picture layout and format, weight text), the clipboard note
 * row and the read-only code box, then calls Refresh once. Refresh redraws every widget from the
 * core but skips values that already match. This keeps the caret, the scroll position and the
 * current index steady. The handlers listen to user-only signals (textEdited, activated, clicked),
 * so Refresh's own updates are not echoed back to the core.
 */
#include "gui/nav/ExportPageView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/port/HandlerCall.h"
#include "gui/port/NamedWidget.h"
#include "gui/widgets/Glyphs.h"
#include "project/PictureDensities.h"

namespace glintex::gui {

namespace {

// Side in pixels of the square browse button.
constexpr int kGlyphButton = 24;
constexpr int kCopyButtonWidth = 150;
constexpr int kCopyButtonHeight = 30;

// Joins the lines with '\n' and adds no trailing newline, so Refresh can compare the result with
// toPlainText(). Example: {"a","b"} becomes "a\nb". An empty list gives an empty text, which lets
// the placeholder show.
QString CodeText(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  return text.join(QLatin1Char('\n'));
}

}  // namespace

ExportPageView::ExportPageView(MainForm& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent), form_(form), run_(std::move(run)) {
  setObjectName(QStringLiteral("exportPage"));

  auto* note = Named(new QLabel(this), "clipboardNoteLabel");
  note->setWordWrap(true);
  auto* copy = Named(new QPushButton(this), "copyToClipboardButton");
  copy->setMinimumSize(kCopyButtonWidth, kCopyButtonHeight);
  connect(copy, &QPushButton::clicked, this,
          [this] { run_([this] { form_.exportPage.OnCopyToClipboardClicked(form_.ExportPageContext()); }); });
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(note, 1);
  noteRow->addSpacing(10);
  noteRow->addWidget(copy);

  // The code box shows what the core generated; the clipboard copies that.
  codeBox_ = Named(new QPlainTextEdit(this), "codeBox");
  // A fixed-width font and no wrapping keep each generated line on one row, with its columns
  // aligned.
  codeBox_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  codeBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
  codeBox_->setReadOnly(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(FileGroup());
  layout->addLayout(noteRow);
  layout->addWidget(codeBox_, 1);
  // Refresh dereferences every widget pointer, so it has to run after FileGroup and the code box
  // are built.
  Refresh();
}

QWidget* ExportPageView::FileGroup() {
  auto* group = Named(new QGroupBox(this), "fileGroup");
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(10, 10, 10, 10);

  grid->addWidget(Named(new QLabel(group), "htmlLocationLabel"), 0, 0);
  htmlLocation_ = Named(new QLineEdit(group), "htmlLocationEdit");
  grid->addWidget(htmlLocation_, 0, 1);
  // textEdited is not raised by Refresh's setText, so the core's value is never written back onto
  // itself.
  connect(htmlLocation_, &QLineEdit::textEdited, this,
          [this](const QString& text) {
            // Through the runner, so Next is offered once a location is typed.
            run_([this, text] { form_.exportPage.htmlFileLocation = text.toStdString(); });
          });
  auto* browse = Named(new QToolButton(group), "browseButton");
  browse->setIcon(BrowseGlyph());
  browse->setFixedSize(kGlyphButton, kGlyphButton);
  grid->addWidget(browse, 0, 2);
  connect(browse, &QToolButton::clicked, this,
          [this] { run_([this] { form_.exportPage.OnBrowseHtmlFolderClicked(form_.ExportPageContext()); }); });

  grid->addWidget(Named(new QLabel(group), "buttonsFolderNameLabel"), 1, 0);
  buttonsFolderName_ = Named(new QLineEdit(group), "buttonsFolderNameEdit");
  // The name changes only through the Change button's core handler; Refresh then shows the result.
  buttonsFolderName_->setReadOnly(true);
  grid->addWidget(buttonsFolderName_, 1, 1);
  auto* change = Named(new QPushButton(group), "changeNameButton");
  // Spans columns 2 and 3, so the button is wider than the browse glyph above it.
  grid->addWidget(change, 1, 2, 1, 2);
  connect(change, &QPushButton::clicked, this,
          [this] { run_([this] { form_.exportPage.OnChangeFolderNameClicked(form_.ExportPageContext()); }); });

  // Which markup every way out writes; the texts come from the language.
  grid->addWidget(Named(new QLabel(group), "markupLabel"), 2, 0);
  markupBox_ = Named(new QComboBox(group), "markupBox");
  // Index 0 is Classic and index 1 is Modern. The handler below and Refresh both rely on this
  // order.
  markupBox_->addItems({QStringLiteral("Classic (script)"), QStringLiteral("Modern (CSS only)")});
  grid->addWidget(markupBox_, 2, 1);
  // activated fires only on user picks, not on Refresh's setCurrentIndex. Any index other than 1
  // maps to Classic.
  connect(markupBox_, &QComboBox::activated, this, [this](int index) {
    const ExportMarkup markup = index == 1 ? ExportMarkup::Modern : ExportMarkup::Classic;
    run_([this, markup] { form_.exportPage.OnMarkupChange(markup, form_.ExportPageContext()); });
  });
  // The language the exported page declares; empty shows the program's.
  grid->addWidget(Named(new QLabel(group), "pageLanguageLabel"), 3, 0);
  pageLanguage_ = Named(new QLineEdit(group), "pageLanguageEdit");
  // Caps the typed language tag at 63 characters.
  pageLanguage_->setMaxLength(63);
  grid->addWidget(pageLanguage_, 3, 1);
  // editingFinished fires on Enter or on focus loss. The text is read before run_, and afterwards
  // the box shows the core's value, because Refresh leaves this box alone while it has focus.
  connect(pageLanguage_, &QLineEdit::editingFinished, this, [this] {
    const std::string text = pageLanguage_->text().toStdString();
    run_([this, text] { form_.exportPage.OnPageLanguageChange(text, form_.ExportPageContext()); });
    // A refused tag gives way to the one in force.
    pageLanguage_->setText(QString::fromStdString(form_.exportPage.PageLanguage));
  });
  // These builders set densityGroup_, densityChecks_ and picturesRow_, which Refresh uses; the
  // groups span all four columns.
  grid->addWidget(DensityGroup(group), 4, 0, 1, 4);
  grid->addWidget(PicturesRow(group), 5, 0, 1, 4);
  weightLabel_ = Named(new QLabel(group), "weightLabel");
  weightLabel_->setTextFormat(Qt::PlainText);
  weightLabel_->setWordWrap(true);
  grid->addWidget(weightLabel_, 6, 0, 1, 4);
  // Only the edit column grows with the page.
  grid->setColumnStretch(1, 1);
  return group;
}

// Index 0 is Files or PNG, and index 1 is Sheet or WebP. The activated handlers and Refresh share
// this mapping. Refresh enables the row only for modern markup.
QWidget* ExportPageView::PicturesRow(QWidget* parent) {
  // Files or sheets, PNG or WebP: modern markup only, like the densities.
  auto* row = Named(new QWidget(parent), "picturesRow");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Named(new QLabel(row), "picturesLabel"));
  picturesBox_ = Named(new QComboBox(row), "picturesBox");
  picturesBox_->addItems({QStringLiteral("One file per picture"), QStringLiteral("One sheet per density")});
  layout->addWidget(picturesBox_, 1);
  layout->addWidget(Named(new QLabel(row), "formatLabel"));
  formatBox_ = Named(new QComboBox(row), "formatBox");
  formatBox_->addItems({QStringLiteral("PNG"), QStringLiteral("WebP (lossless)")});
  layout->addWidget(formatBox_, 1);
  connect(picturesBox_, &QComboBox::activated, this, [this](int index) {
    const PictureLayout chosen = index == 1 ? PictureLayout::Sheet : PictureLayout::Files;
    run_([this, chosen] { form_.exportPage.OnPicturesChange(chosen, form_.ExportPageContext()); });
  });
  connect(formatBox_, &QComboBox::activated, this, [this](int index) {
    const PictureEncoding encoding = index == 1 ? PictureEncoding::Webp : PictureEncoding::Png;
    run_([this, encoding] { form_.exportPage.OnEncodingChange(encoding, form_.ExportPageContext()); });
  });
  picturesRow_ = row;
  return row;
}

QWidget* ExportPageView::DensityGroup(QWidget* parent) {
  // Pictures for screens with two or three device pixels per CSS pixel; the
  // modern markup names them in srcset, the classic one has no place for them.
  auto* group = Named(new QGroupBox(QStringLiteral("High-density pictures"), parent), "densityGroup");
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(10, 6, 10, 6);
  // One check per extra density. Each handler captures its own density, so ticking 3x sends
  // OnDensityChange(3, true, …). The pairs are kept for Refresh.
  const std::pair<int, const char*> boxes[] = {{2, "density2xCheck"}, {3, "density3xCheck"}};
  for (const auto& [density, name] : boxes) {
    auto* box = Named(new QCheckBox(QStringLiteral("%1x").arg(density), group), name);
    row->addWidget(box);
    densityChecks_.push_back({density, box});
    // clicked, unlike toggled, is not raised by Refresh's setChecked.
    connect(box, &QCheckBox::clicked, this, [this, density](bool on) {
      run_([this, density, on] { form_.exportPage.OnDensityChange(density, on, form_.ExportPageContext()); });
    });
  }
  row->addStretch(1);
  densityGroup_ = group;
  return group;
}

// Writes the core's state into every widget. Index-based boxes and text boxes are set only when
// they differ, so the user's caret and the current item are not reset.
void ExportPageView::Refresh() {
  const glintex::ExportPage& page = form_.exportPage;
  const QString path = QString::fromStdString(page.htmlFileLocation);
  // Rewriting the box while the user types in it would move the caret.
  if (htmlLocation_->text() != path) htmlLocation_->setText(path);
  buttonsFolderName_->setText(QString::fromStdString(page.buttonsFolderNameBox));
  const int markup = page.Markup == ExportMarkup::Modern ? 1 : 0;
  if (markupBox_->currentIndex() != markup) markupBox_->setCurrentIndex(markup);
  // The density and picture controls apply to modern markup only, so they are disabled otherwise
  // but keep their values.
  densityGroup_->setEnabled(page.Markup == ExportMarkup::Modern);
  picturesRow_->setEnabled(page.Markup == ExportMarkup::Modern);
  weightLabel_->setText(QString::fromStdString(page.WeightText(form_.texts)));
  const int pictures = page.Pictures == PictureLayout::Sheet ? 1 : 0;
  if (picturesBox_->currentIndex() != pictures) picturesBox_->setCurrentIndex(pictures);
  const int format = page.Encoding == PictureEncoding::Webp ? 1 : 0;
  if (formatBox_->currentIndex() != format) formatBox_->setCurrentIndex(format);
  const QString language = QString::fromStdString(page.PageLanguage);
  // While the box has focus the user may be mid-edit; the editingFinished handler redraws it when
  // editing ends.
  if (!pageLanguage_->hasFocus() && pageLanguage_->text() != language) pageLanguage_->setText(language);
  pageLanguage_->setPlaceholderText(
      QString::fromStdString(glintex::ExportPage::DefaultPageLanguage(form_.texts)));
  for (const auto& [density, box] : densityChecks_) box->setChecked(HasDensity(page.Densities, density));
  const QString code = CodeText(page.codeLines);
  // setPlainText resets the caret and the scroll position, so it runs only when the code changed.
  if (codeBox_->toPlainText() != code) codeBox_->setPlainText(code);
  // The hint shows only while the code box is empty.
  codeBox_->setPlaceholderText(QString::fromStdString(page.CodeHint()));
}

}  // namespace glintex::gui
