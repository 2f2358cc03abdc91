#include "gui/ExportPage.h"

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

namespace glintex::gui {

namespace {

constexpr int kGlyphButton = 24;
constexpr int kCopyButtonWidth = 150;
constexpr int kCopyButtonHeight = 30;

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

ExportPage::ExportPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tri"));

  auto* note = Named(new QLabel(this), "LTISk2");
  note->setWordWrap(true);
  auto* copy = Named(new QPushButton(this), "sb12");
  copy->setMinimumSize(kCopyButtonWidth, kCopyButtonHeight);
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(note, 1);
  noteRow->addSpacing(10);
  noteRow->addWidget(copy);

  auto* code = Named(new QPlainTextEdit(this), "mc");
  code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  code->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(FileGroup());
  layout->addLayout(noteRow);
  layout->addWidget(code, 1);

  // Export, folders and clipboard: not bound yet.
  copy->setEnabled(false);
  code->setEnabled(false);
}

QWidget* ExportPage::FileGroup() {
  auto* group = Named(new QGroupBox(this), "filegroup");
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(10, 10, 10, 10);

  grid->addWidget(Named(new QLabel(group), "LTISk1"), 0, 0);
  grid->addWidget(Named(new QLineEdit(group), "epath"), 0, 1);
  auto* browse = Named(new QToolButton(group), "SpeedButton11");
  browse->setIcon(BrowseGlyph());
  browse->setFixedSize(kGlyphButton, kGlyphButton);
  grid->addWidget(browse, 0, 2);

  grid->addWidget(Named(new QLabel(group), "lbuttonsfoldername"), 1, 0);
  auto* name = Named(new QLineEdit(group), "egumb");
  name->setReadOnly(true);
  grid->addWidget(name, 1, 1);
  grid->addWidget(Named(new QPushButton(group), "sb303"), 1, 2, 1, 2);
  grid->setColumnStretch(1, 1);
  group->setEnabled(false);
  return group;
}

}  // namespace glintex::gui
