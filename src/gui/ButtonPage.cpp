/*
 * Builds the button sub-page's Qt widgets and connects each one to a handler of the core's button
 * page, templates or export page. Every signal goes through Run, which calls the handler through
 * CallHandler with the form's ui and then emits changed. Refresh copies the core's state back into
 * the widgets: list items and chosen rows, the alignment, whether each delete button is enabled,
 * the preview colour and both preview pictures. Data flows out only through handlers and back only
 * through Refresh.
 */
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

#include "gui/Glyphs.h"
#include "gui/HandlerCall.h"
#include "gui/HintTracker.h"
#include "gui/ImageConversion.h"
#include "gui/NamedWidget.h"
#include "gui/PicturePicker.h"

namespace glintex::gui {

namespace {

constexpr int kPickerWidth = 250;
constexpr int kSizeBoxWidth = 120;
constexpr int kGlyphButton = 24;

// Makes a square tool button, kGlyphButton pixels on a side, that shows `glyph`, and passes it
// through Named with `name`.
QToolButton* GlyphButton(QWidget* parent, const char* name, const QIcon& glyph) {
  auto* button = Named(new QToolButton(parent), name);
  button->setIcon(glyph);
  button->setFixedSize(kGlyphButton, kGlyphButton);
  return button;
}

// The items are replaced only when their texts differ from the ones shown, so a refresh with an
// unchanged list does not rebuild the box. For example, if {a, b} is already shown, only
// setCurrentIndex(chosen) runs.
void ShowItems(QComboBox& box, const std::vector<std::string>& items, int chosen) {
  QStringList texts;
  for (const std::string& item : items) texts << QString::fromStdString(item);
  QStringList shown;
  for (int i = 0; i < box.count(); ++i) shown << box.itemText(i);
  if (shown != texts) {
    box.clear();
    box.addItems(texts);
  }
  box.setCurrentIndex(chosen);
}

// adjustSize fits the label to its new pixmap, or to nothing when the bitmap is empty, so the
// centred grid cell follows the picture's size.
void ShowPicture(QLabel& label, const Bitmap& picture) {
  if (picture.Empty()) {
    label.clear();
  } else {
    label.setPixmap(QPixmap::fromImage(ToQImage(picture)));
  }
  label.adjustSize();
}

}  // namespace

ButtonPage::ButtonPage(Tmainform& form, QWidget* parent) : QWidget(parent), form_(form) {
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
  // Refresh runs last because it dereferences every widget pointer that the group builders assign.
  Refresh();
}

void ButtonPage::Run(const std::function<void()>& handler) {
  // changed is emitted after each handler call returns, because the page cannot tell which parts
  // of the core the handler touched.
  CallHandler(form_.ui(), handler);
  emit changed();
}

QWidget* ButtonPage::TextGroup() {
  auto* group = Named(new QGroupBox(this), "p10");
  auto* fonts = new QHBoxLayout;
  auto* sbf1 = Named(new QPushButton(group), "sbf1");
  auto* sbf2 = Named(new QPushButton(group), "sbf2");
  fonts->addWidget(sbf1, 1);
  fonts->addWidget(sbf2, 1);
  connect(sbf1, &QPushButton::clicked, this,
          [this] { Run([this] { form_.buttons.sbf1Click(form_.ButtonContext()); }); });
  connect(sbf2, &QPushButton::clicked, this,
          [this] { Run([this] { form_.buttons.sbf2Click(form_.ButtonContext()); }); });

  auto* align = new QHBoxLayout;
  align->addWidget(Named(new QLabel(group), "lb1"));
  cbalign_ = Named(new QComboBox(group), "cbalign");
  cbalign_->setFixedWidth(kSizeBoxWidth);
  align->addWidget(cbalign_);
  align->addStretch();
  // activated fires only when the user makes a choice, not on the setCurrentIndex in Refresh, so a
  // refresh never loops back into cbalignChange.
  connect(cbalign_, &QComboBox::activated, this, [this](int index) {
    Run([this, index] { form_.buttons.cbalignChange(index, form_.ButtonContext()); });
  });

  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addLayout(fonts);
  layout->addLayout(align);
  return group;
}

// Member pointers let one builder serve both lists. `picker` selects the core's TemplatePicker,
// `draw` paints one row into the list's bitmap, and `change` and `click` are the page's handlers.
PicturePicker* ButtonPage::Picker(const char* name, TemplatePicker glintex::ButtonPage::*picker,
                                  void (glintex::ButtonPage::*draw)(int, Bitmap&, const Rect&,
                                                                    Color),
                                  void (glintex::ButtonPage::*change)(const ButtonPageContext&),
                                  void (glintex::ButtonPage::*click)()) {
  glintex::ButtonPage& page = form_.buttons;
  auto* box = new PicturePicker(
      name,
      [&page, draw](int row, Bitmap& target, const Rect& rect, Color background) {
        (page.*draw)(row, target, rect, background);
      },
      this);
  connect(box, &QComboBox::activated, this, [this, &page, picker, change, click](int row) {
    Run([this, &page, picker, change, click, row] {
      // The row change is measured before SetItemIndex. `change` runs only when a different row
      // was picked, while `click` runs on every activation. For example, if row 2 is chosen and
      // the user picks row 2 again, only `click` runs.
      const bool changedRow = (page.*picker).ItemIndex() != row;
      (page.*picker).SetItemIndex(row);
      if (changedRow) (page.*change)(form_.ButtonContext());
      (page.*click)();
    });
  });
  return box;
}

QWidget* ButtonPage::ButtonsGroup() {
  auto* group = Named(new QGroupBox(this), "p11");
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(10, 10, 10, 10);

  auto* size = new QHBoxLayout;
  size->addWidget(Named(new QLabel(group), "lb2"));
  disponibile_ = Named(new QComboBox(group), "disponibile");
  disponibile_->setFixedWidth(kSizeBoxWidth);
  size->addWidget(disponibile_);
  size->addStretch();
  layout->addLayout(size);
  connect(disponibile_, &QComboBox::activated, this, [this](int index) {
    Run([this, index] {
      // The index is stored in the core before disponibileChange runs, so the handler sees the
      // newly chosen size.
      form_.buttons.tables.disponibile.SetItemIndex(index);
      form_.buttons.disponibileChange(form_.ButtonContext());
    });
  });

  using Page = glintex::ButtonPage;
  lbnormal_ = Picker("lbnormal", &Page::lbnormal, &Page::lbnormalDrawItem, &Page::lbnormalChange,
                     &Page::lbnormalClick);
  lbmouseover_ = Picker("lbmouseover", &Page::lbmouseover, &Page::lbmouseoverDrawItem,
                        &Page::lbmouseoverChange, &Page::lbmouseoverClick);

  // A picker: its label, the list with the delete button beside it, and the
  // button that opens the chosen template in the editor.
  const auto picker = [&](const char* label, PicturePicker* list, const char* remove,
                          const char* edit) {
    layout->addSpacing(10);
    layout->addWidget(Named(new QLabel(group), label));
    auto* row = new QHBoxLayout;
    list->setFixedWidth(kPickerWidth);
    row->addWidget(list);
    row->addWidget(GlyphButton(group, remove, DeleteGlyph()), 0, Qt::AlignVCenter);
    row->addStretch();
    layout->addLayout(row);
    auto* editButton = Named(new QPushButton(group), edit);
    editButton->setMinimumWidth(kPickerWidth);
    layout->addWidget(editButton, 0, Qt::AlignLeft);
  };
  // Each call adds a label, the list with its delete button, and an edit button below them, in
  // that order.
  picker("lnormal", lbnormal_, "sbda", "bb1");
  picker("lmouseover", lbmouseover_, "sbdb", "bb2");
  layout->addStretch();
  // The picker lambda keeps no pointers to the delete buttons, so they are found again here by
  // their object names.
  sbda_ = group->findChild<QToolButton*>(QStringLiteral("sbda"));
  sbdb_ = group->findChild<QToolButton*>(QStringLiteral("sbdb"));
  // Deleting goes to form_.templates, not to the button page, and Refresh takes each button's
  // enabled state from the same object.
  connect(sbda_, &QToolButton::clicked, this,
          [this] { Run([this] { form_.templates.sbdaClick(); }); });
  connect(sbdb_, &QToolButton::clicked, this,
          [this] { Run([this] { form_.templates.sbdbClick(); }); });

  auto* preview = Named(new QPushButton(group), "SpeedButton7");
  preview->setIcon(PreviewGlyph());
  preview->setMinimumWidth(kPickerWidth);
  layout->addWidget(preview, 0, Qt::AlignLeft);
  // The preview button runs the export page's handler with the export context, not the button
  // context.
  connect(preview, &QPushButton::clicked, this,
          [this] { Run([this] { form_.exportPage.SpeedButton7Click(form_.ExportCtx()); }); });
  return group;
}

QWidget* ButtonPage::PreviewGroup() {
  auto* group = Named(new QGroupBox(this), "p12");
  auto* outer = new QVBoxLayout(group);
  outer->setContentsMargins(10, 10, 10, 10);

  gb9_ = Named(new QFrame(group), "gb9");
  gb9_->setFrameShape(QFrame::StyledPanel);
  gb9_->setFrameShadow(QFrame::Sunken);
  gb9_->setAutoFillBackground(true);
  outer->addWidget(gb9_);

  // Both previews share the centre cell; SlikaA, made last, lies on top.
  slikaB_ = Named(new QLabel(gb9_), "SlikaB");
  slikaA_ = Named(new QLabel(gb9_), "SlikaA");
  HintTracker::SetHint(*slikaB_, kHintPreview);
  HintTracker::SetHint(*slikaA_, kHintPreview);
  // The colour button is parented to gb9_ so that it sits inside the preview frame with the
  // pictures.
  auto* color = GlyphButton(gb9_, "mtbarvaozadja", ColorGlyph());
  color->setAutoRaise(true);
  connect(color, &QToolButton::clicked, this,
          [this] { Run([this] { form_.buttons.mtbarvaozadjaClick(form_.ButtonContext()); }); });

  auto* grid = new QGridLayout(gb9_);
  grid->setContentsMargins(2, 2, 2, 2);
  // All three widgets share cell (0, 0). The labels are centred, and the colour button is pinned
  // to the bottom-right corner over them.
  grid->addWidget(slikaB_, 0, 0, Qt::AlignCenter);
  grid->addWidget(slikaA_, 0, 0, Qt::AlignCenter);
  grid->addWidget(color, 0, 0, Qt::AlignRight | Qt::AlignBottom);
  return group;
}

void ButtonPage::Refresh() {
  const glintex::ButtonPage& page = form_.buttons;
  // The size list is rebuilt only when its texts change, and the chosen index is always written
  // back from the core.
  ShowItems(*disponibile_, page.tables.disponibile.Items(), page.tables.disponibile.ItemIndex());
  lbnormal_->ShowRows(page.lbnormal.Items(), page.lbnormal.ItemHeight(), page.lbnormal.ItemIndex());
  lbmouseover_->ShowRows(page.lbmouseover.Items(), page.lbmouseover.ItemHeight(),
                         page.lbmouseover.ItemIndex());
  cbalign_->setCurrentIndex(page.look.Align);
  sbda_->setEnabled(form_.templates.sbdaEnabled());
  sbdb_->setEnabled(form_.templates.sbdbEnabled());

  // gb9_ fills its background from the Window role because autoFillBackground is set. Copying the
  // palette first keeps its other roles.
  QPalette area = gb9_->palette();
  area.setColor(QPalette::Window, ToQColor(page.look.PreviewColor));
  gb9_->setPalette(area);
  ShowPicture(*slikaA_, page.SlikaA);
  ShowPicture(*slikaB_, page.SlikaB);
  // Only SlikaA's visibility changes. SlikaB always stays shown beneath it, so hiding SlikaA
  // reveals the mouse-over preview.
  slikaA_->setVisible(form_.shell.SlikaAVisible);
}

}  // namespace glintex::gui
