/*
 * Builds the export page and sends its button and box events to form_.exportPage handlers through
 * Run, which calls CallHandler and then emits changed. Typing in the folder box is the exception:
 * it writes the path straight into the core. Refresh copies the core's path, picture folder name,
 * markup and generated code back. It touches each widget only when the shown value differs, so
 * typing and scrolling are not disturbed.
 */
#include "gui/ExportPage.h"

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

#include "gui/Glyphs.h"
#include "gui/HandlerCall.h"
#include "gui/NamedWidget.h"

namespace glintex::gui {

namespace {

constexpr int kGlyphButton = 24;
constexpr int kCopyButtonWidth = 150;
constexpr int kCopyButtonHeight = 30;

// Joins the lines with '\n' and adds no trailing newline. An empty list gives an empty string.
QString CodeText(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  return text.join(QLatin1Char('\n'));
}

}  // namespace

ExportPage::ExportPage(Tmainform& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("tri"));

  auto* note = Named(new QLabel(this), "LTISk2");
  note->setWordWrap(true);
  auto* copy = Named(new QPushButton(this), "sb12");
  copy->setMinimumSize(kCopyButtonWidth, kCopyButtonHeight);
  connect(copy, &QPushButton::clicked, this,
          [this] { Run([this] { form_.exportPage.sb12Click(form_.ExportCtx()); }); });
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(note, 1);
  noteRow->addSpacing(10);
  noteRow->addWidget(copy);

  // The code box shows what the core generated; the clipboard copies that.
  mc_ = Named(new QPlainTextEdit(this), "mc");
  mc_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  mc_->setLineWrapMode(QPlainTextEdit::NoWrap);
  mc_->setReadOnly(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(FileGroup());
  layout->addLayout(noteRow);
  layout->addWidget(mc_, 1);
  // Refresh runs last because it dereferences the widget pointers that FileGroup and the lines
  // above assign.
  Refresh();
}

void ExportPage::Run(const std::function<void()>& handler) {
  CallHandler(form_.ui(), handler);
  emit changed();
}

QWidget* ExportPage::FileGroup() {
  auto* group = Named(new QGroupBox(this), "filegroup");
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(10, 10, 10, 10);

  grid->addWidget(Named(new QLabel(group), "LTISk1"), 0, 0);
  epath_ = Named(new QLineEdit(group), "epath");
  grid->addWidget(epath_, 0, 1);
  connect(epath_, &QLineEdit::textEdited, this,
          [this](const QString& text) { form_.exportPage.epath = text.toStdString(); });
  auto* browse = Named(new QToolButton(group), "SpeedButton11");
  browse->setIcon(BrowseGlyph());
  browse->setFixedSize(kGlyphButton, kGlyphButton);
  grid->addWidget(browse, 0, 2);
  connect(browse, &QToolButton::clicked, this,
          [this] { Run([this] { form_.exportPage.SpeedButton11Click(form_.ExportCtx()); }); });

  grid->addWidget(Named(new QLabel(group), "lbuttonsfoldername"), 1, 0);
  egumb_ = Named(new QLineEdit(group), "egumb");
  // The box is read-only, so its text changes only through the core, by way of the Change button's
  // handler.
  egumb_->setReadOnly(true);
  grid->addWidget(egumb_, 1, 1);
  auto* change = Named(new QPushButton(group), "sb303");
  grid->addWidget(change, 1, 2, 1, 2);
  connect(change, &QPushButton::clicked, this,
          [this] { Run([this] { form_.exportPage.sb303Click(form_.ExportCtx()); }); });

  // Which markup every way out writes; the texts come from the language.
  grid->addWidget(Named(new QLabel(group), "lmarkup"), 2, 0);
  cbmarkup_ = Named(new QComboBox(group), "cbmarkup");
  cbmarkup_->addItems({QStringLiteral("Classic (script)"), QStringLiteral("Modern (CSS only)")});
  grid->addWidget(cbmarkup_, 2, 1);
  connect(cbmarkup_, &QComboBox::activated, this, [this](int index) {
    // Only index 1 means Modern. Any other index maps to Classic, which matches the order in which
    // the items were added.
    const ExportMarkup markup = index == 1 ? ExportMarkup::Modern : ExportMarkup::Classic;
    Run([this, markup] { form_.exportPage.cbmarkupChange(markup, form_.ExportCtx()); });
  });
  grid->setColumnStretch(1, 1);
  return group;
}

void ExportPage::Refresh() {
  const glintex::ExportPage& page = form_.exportPage;
  const QString path = QString::fromStdString(page.epath);
  // Rewriting the box while the user types in it would move the caret.
  if (epath_->text() != path) epath_->setText(path);
  egumb_->setText(QString::fromStdString(page.egumb));
  // This is the same mapping in reverse: Modern shows as 1 and everything else as 0.
  const int markup = page.Markup == ExportMarkup::Modern ? 1 : 0;
  if (cbmarkup_->currentIndex() != markup) cbmarkup_->setCurrentIndex(markup);
  const QString code = CodeText(page.mc);
  // The code is replaced only when it differs, because setPlainText resets the caret and selection
  // in the box.
  if (mc_->toPlainText() != code) mc_->setPlainText(code);
}

}  // namespace glintex::gui
