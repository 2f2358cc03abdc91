#include "gui/ButtonPage.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Tmainform.h"
#include "gui/Glyphs.h"
#include "gui/HintTracker.h"

namespace glintex::gui {

namespace {

constexpr int kPickerWidth = 250;
constexpr int kSizeBoxWidth = 120;
constexpr int kGlyphButton = 24;

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QToolButton* GlyphButton(QWidget* parent, const char* name, const QIcon& glyph) {
  auto* button = Named(new QToolButton(parent), name);
  button->setIcon(glyph);
  button->setFixedSize(kGlyphButton, kGlyphButton);
  return button;
}

}  // namespace

ButtonPage::ButtonPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("dva"));
  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  right->addWidget(TextGroup());
  right->addWidget(PreviewGroup(), 1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(10);
  layout->addWidget(ButtonsGroup(), 1);
  layout->addLayout(right, 1);
}

QWidget* ButtonPage::TextGroup() {
  auto* group = Named(new QGroupBox(this), "p10");
  auto* fonts = new QHBoxLayout;
  fonts->addWidget(Named(new QPushButton(group), "sbf1"), 1);
  fonts->addWidget(Named(new QPushButton(group), "sbf2"), 1);
  auto* align = new QHBoxLayout;
  align->addWidget(Named(new QLabel(group), "lb1"));
  auto* alignBox = Named(new QComboBox(group), "cbalign");
  alignBox->setFixedWidth(kSizeBoxWidth);
  align->addWidget(alignBox);
  align->addStretch();
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addLayout(fonts);
  layout->addLayout(align);
  group->setEnabled(false);  // fonts and alignment: not bound yet
  return group;
}

QWidget* ButtonPage::ButtonsGroup() {
  auto* group = Named(new QGroupBox(this), "p11");
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(10, 10, 10, 10);

  auto* size = new QHBoxLayout;
  size->addWidget(Named(new QLabel(group), "lb2"));
  auto* sizes = Named(new QComboBox(group), "disponibile");
  sizes->setFixedWidth(kSizeBoxWidth);
  size->addWidget(sizes);
  size->addStretch();
  layout->addLayout(size);

  // A picker: its label, the owner-drawn list with the delete button beside
  // it, and the button that opens the chosen template in the editor.
  const auto picker = [&](const char* label, const char* list, const char* remove,
                          const char* edit) {
    layout->addSpacing(10);
    layout->addWidget(Named(new QLabel(group), label));
    auto* row = new QHBoxLayout;
    auto* box = Named(new QComboBox(group), list);
    box->setFixedWidth(kPickerWidth);
    row->addWidget(box);
    row->addWidget(GlyphButton(group, remove, DeleteGlyph()));
    row->addStretch();
    layout->addLayout(row);
    auto* editButton = Named(new QPushButton(group), edit);
    editButton->setMinimumWidth(kPickerWidth);
    layout->addWidget(editButton, 0, Qt::AlignLeft);
  };
  picker("lnormal", "lbnormal", "sbda", "bb1");
  picker("lmouseover", "lbmouseover", "sbdb", "bb2");
  layout->addStretch();

  auto* preview = Named(new QPushButton(group), "SpeedButton7");
  preview->setIcon(PreviewGlyph());
  preview->setMinimumWidth(kPickerWidth);
  layout->addWidget(preview, 0, Qt::AlignLeft);
  group->setEnabled(false);  // sizes, pickers, editing and preview: not bound yet
  return group;
}

QWidget* ButtonPage::PreviewGroup() {
  auto* group = Named(new QGroupBox(this), "p12");
  auto* outer = new QVBoxLayout(group);
  outer->setContentsMargins(10, 10, 10, 10);

  auto* area = Named(new QFrame(group), "gb9");
  area->setFrameShape(QFrame::StyledPanel);
  area->setFrameShadow(QFrame::Sunken);
  area->setBackgroundRole(QPalette::Base);
  area->setAutoFillBackground(true);
  outer->addWidget(area);

  // Both previews share the centre cell; SlikaA, made last, lies on top.
  slikaB_ = Named(new QLabel(area), "SlikaB");
  slikaA_ = Named(new QLabel(area), "SlikaA");
  HintTracker::SetHint(*slikaB_, kHintPreview);
  HintTracker::SetHint(*slikaA_, kHintPreview);
  auto* color = GlyphButton(area, "mtbarvaozadja", ColorGlyph());
  color->setEnabled(false);  // the preview colour: not bound yet

  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->addWidget(slikaB_, 0, 0, Qt::AlignCenter);
  grid->addWidget(slikaA_, 0, 0, Qt::AlignCenter);
  grid->addWidget(color, 0, 0, Qt::AlignRight | Qt::AlignBottom);
  return group;
}

}  // namespace glintex::gui
