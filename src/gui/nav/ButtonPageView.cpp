/*
 * Builds the Button sub-page from four group boxes and wires each control to a handler of
 * form_.buttons, form_.templates or form_.exportPage, always through run_. Refresh copies the
 * model back into the controls; the constructor calls it once all controls exist. Picker builds a
 * PicturePicker whose rows a ButtonPage member draws and whose choice is stored into a model
 * picker before its change and click handlers run. Combo boxes react to activated only, so Refresh
 * setting their index never re-enters a handler. The preview area stacks both preview labels in
 * one grid cell with the colour button in its corner.
 */
#include "gui/nav/ButtonPageView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/nav/PicturePicker.h"
#include "gui/port/HandlerCall.h"
#include "gui/port/ImageConversion.h"
#include "gui/port/NamedWidget.h"
#include "gui/shell/MouseAreaTracker.h"
#include "gui/widgets/Glyphs.h"

namespace glintex::gui {

namespace {

constexpr int kPickerWidth = 250;
constexpr int kSizeBoxWidth = 120;
constexpr int kGlyphButton = 24;

// Square icon-only button, kGlyphButton pixels each way, given an object name.
QToolButton* GlyphButton(QWidget* parent, const char* name, const QIcon& glyph) {
  auto* button = Named(new QToolButton(parent), name);
  button->setIcon(glyph);
  button->setFixedSize(kGlyphButton, kGlyphButton);
  return button;
}

// The box is rebuilt only when its texts differ from the items, so an unchanged list is left as it
// is; e.g. items ["A","B"] already shown with chosen 1 just selects row 1. chosen -1 leaves the
// box with no current item.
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

// An empty bitmap clears the label; adjustSize then fits the label to the new picture so it stays
// centred in its grid cell.
void ShowPicture(QLabel& label, const Bitmap& picture) {
  if (picture.Empty()) {
    label.clear();
  } else {
    label.setPixmap(QPixmap::fromImage(ToQImage(picture)));
  }
  label.adjustSize();
}

}  // namespace

ButtonPageView::ButtonPageView(MainForm& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent), form_(form), run_(std::move(run)) {
  setObjectName(QStringLiteral("buttonPage"));
  // Right column: Text and Sub-menu groups at their natural height, Preview taking the spare
  // height.
  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  right->addWidget(TextGroup());
  right->addWidget(SubMenuGroup());
  right->addWidget(PreviewGroup(), 1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(10);
  layout->addWidget(ButtonsGroup(), 1);
  // Both columns get stretch 1, so they share the width equally.
  layout->addLayout(right, 1);
  // Must come last: Refresh dereferences every control pointer the group builders set.
  Refresh();
}

QWidget* ButtonPageView::TextGroup() {
  auto* group = Named(new QGroupBox(this), "textGroup");
  auto* fonts = new QHBoxLayout;
  auto* normalFont = Named(new QPushButton(group), "normalFontButton");
  auto* mouseOverFont = Named(new QPushButton(group), "mouseOverFontButton");
  // Equal stretch makes the two font buttons the same width.
  fonts->addWidget(normalFont, 1);
  fonts->addWidget(mouseOverFont, 1);
  connect(normalFont, &QPushButton::clicked, this,
          [this] { run_([this] { form_.buttons.OnNormalFontClicked(form_.ButtonContext()); }); });
  connect(mouseOverFont, &QPushButton::clicked, this,
          [this] { run_([this] { form_.buttons.OnMouseOverFontClicked(form_.ButtonContext()); }); });

  auto* align = new QHBoxLayout;
  align->addWidget(Named(new QLabel(group), "alignLabel"));
  alignBox_ = Named(new QComboBox(group), "alignBox");
  alignBox_->setFixedWidth(kSizeBoxWidth);
  align->addWidget(alignBox_);
  align->addStretch();
  // activated fires only on a user choice, not on setCurrentIndex from Refresh.
  connect(alignBox_, &QComboBox::activated, this, [this](int index) {
    run_([this, index] { form_.buttons.OnAlignChange(index, form_.ButtonContext()); });
  });

  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addLayout(fonts);
  layout->addLayout(align);
  return group;
}

PicturePicker* ButtonPageView::Picker(const char* name, TemplatePicker glintex::ButtonPage::*picker,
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
    run_([this, &page, picker, change, click, row] {
      // Compared before SetItemIndex: with row 2 chosen and 2 picked again, the index is stored,
      // the change handler is skipped and the click handler, if any, still runs.
      const bool changedRow = (page.*picker).ItemIndex() != row;
      (page.*picker).SetItemIndex(row);
      if (changedRow) (page.*change)(form_.ButtonContext());
      if (click != nullptr) (page.*click)();
    });
  });
  return box;
}

QWidget* ButtonPageView::ButtonsGroup() {
  auto* group = Named(new QGroupBox(this), "buttonsGroup");
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(10, 10, 10, 10);

  auto* size = new QHBoxLayout;
  size->addWidget(Named(new QLabel(group), "buttonSizeLabel"));
  sizeBox_ = Named(new QComboBox(group), "sizeBox");
  sizeBox_->setFixedWidth(kSizeBoxWidth);
  size->addWidget(sizeBox_);
  size->addStretch();
  layout->addLayout(size);
  connect(sizeBox_, &QComboBox::activated, this, [this](int index) {
    run_([this, index] {
      // The new index is stored before OnSizeChange so the handler runs with it in place.
      form_.buttons.tables.sizeList.SetItemIndex(index);
      form_.buttons.OnSizeChange(form_.ButtonContext());
    });
  });

  using Page = glintex::ButtonPage;
  // Only the two main pickers pass a click handler; the sub-menu pickers keep the nullptr default.
  normalPicker_ = Picker("normalPicker", &Page::normalPicker, &Page::OnNormalPickerDrawItem,
                         &Page::OnNormalPickerChange, &Page::OnNormalPickerClicked);
  mouseOverPicker_ =
      Picker("mouseOverPicker", &Page::mouseOverPicker, &Page::OnMouseOverPickerDrawItem,
             &Page::OnMouseOverPickerChange, &Page::OnMouseOverPickerClicked);

  // A picker: its label, the list with the delete button beside it, and the
  // button that opens the chosen template in the editor.
  const auto picker = [&](const char* label, PicturePicker* list, const char* remove,
                          const char* edit) {
    // Spacing, label, then a row of the fixed-width list and its delete button pushed left by a
    // stretch, then the edit button below at least as wide as the list.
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
  picker("normalLabel", normalPicker_, "deleteNormalButton", "editNormalButton");
  picker("mouseOverLabel", mouseOverPicker_, "deleteMouseOverButton", "editMouseOverButton");
  layout->addStretch();
  // The lambda returns nothing, so the delete buttons are found again under the names it gave
  // them.
  deleteNormal_ = NamedChild<QToolButton>(*group, QStringLiteral("deleteNormalButton"));
  deleteMouseOver_ = NamedChild<QToolButton>(*group, QStringLiteral("deleteMouseOverButton"));
  connect(deleteNormal_, &QToolButton::clicked, this,
          [this] { run_([this] { form_.templates.OnDeleteNormalTemplateClicked(); }); });
  connect(deleteMouseOver_, &QToolButton::clicked, this,
          [this] { run_([this] { form_.templates.OnDeleteMouseOverTemplateClicked(); }); });

  auto* preview = Named(new QPushButton(group), "previewInBrowserButton");
  preview->setIcon(PreviewGlyph());
  preview->setMinimumWidth(kPickerWidth);
  layout->addWidget(preview, 0, Qt::AlignLeft);
  // Previewing goes to the export page's handler with its own context, not the button page's.
  connect(preview, &QPushButton::clicked, this,
          [this] { run_([this] { form_.exportPage.OnPreviewClicked(form_.ExportPageContext()); }); });
  return group;
}

QWidget* ButtonPageView::SubMenuGroup() {
  auto* group = Named(new QGroupBox(this), "subMenuGroup");
  ownSubMenuCheck_ = Named(new QCheckBox(group), "ownSubMenuCheck");
  // clicked fires only on user action, so setChecked in Refresh does not call the handler.
  connect(ownSubMenuCheck_, &QCheckBox::clicked, this, [this](bool own) {
    run_([this, own] { form_.buttons.OnSubMenuOwnClicked(own, form_.ButtonContext()); });
  });
  subMenuSizeBox_ = Named(new QComboBox(group), "subMenuSizeBox");
  subMenuSizeBox_->setFixedWidth(kSizeBoxWidth);
  connect(subMenuSizeBox_, &QComboBox::activated, this, [this](int index) {
    run_([this, index] { form_.buttons.OnSubMenuSizeChange(index, form_.ButtonContext()); });
  });
  using Page = glintex::ButtonPage;
  // No click handler, so choosing a row only stores it and runs the change handler when the row
  // differs.
  subMenuNormalPicker_ = Picker("subMenuNormalPicker", &Page::subMenuNormalPicker,
                                &Page::OnSubMenuNormalPickerDrawItem,
                                &Page::OnSubMenuNormalPickerChange);
  subMenuOverPicker_ = Picker("subMenuOverPicker", &Page::subMenuOverPicker,
                              &Page::OnSubMenuOverPickerDrawItem, &Page::OnSubMenuOverPickerChange);

  // Labels sit in column 0; column 1 holds the controls and takes all extra width.
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->addWidget(ownSubMenuCheck_, 0, 0);
  auto* size = new QHBoxLayout;
  size->addStretch();
  size->addWidget(Named(new QLabel(group), "subMenuSizeLabel"));
  size->addWidget(subMenuSizeBox_);
  grid->addLayout(size, 0, 1);
  grid->addWidget(Named(new QLabel(group), "subMenuNormalLabel"), 1, 0);
  grid->addWidget(subMenuNormalPicker_, 1, 1);
  grid->addWidget(Named(new QLabel(group), "subMenuOverLabel"), 2, 0);
  grid->addWidget(subMenuOverPicker_, 2, 1);
  grid->setColumnStretch(1, 1);
  return group;
}

QWidget* ButtonPageView::PreviewGroup() {
  auto* group = Named(new QGroupBox(this), "previewGroup");
  auto* outer = new QVBoxLayout(group);
  outer->setContentsMargins(10, 10, 10, 10);

  previewArea_ = Named(new QFrame(group), "previewArea");
  previewArea_->setFrameShape(QFrame::StyledPanel);
  previewArea_->setFrameShadow(QFrame::Sunken);
  // Needed for the Window colour Refresh sets on the palette to be painted.
  previewArea_->setAutoFillBackground(true);
  outer->addWidget(previewArea_);

  // Both previews share the centre cell; normalPreview, made last, lies on top.
  mouseOverPreview_ = Named(new QLabel(previewArea_), "mouseOverPreview");
  normalPreview_ = Named(new QLabel(previewArea_), "normalPreview");
  // Both labels carry the same mouse area, so the tracker treats the stacked pair as one region.
  MouseAreaTracker::Mark(*mouseOverPreview_, MouseArea::ButtonPreview);
  MouseAreaTracker::Mark(*normalPreview_, MouseArea::ButtonPreview);
  // Flat until hovered, so it sits lightly over the preview picture.
  auto* color = GlyphButton(previewArea_, "previewColorButton", ColorGlyph());
  color->setAutoRaise(true);
  connect(color, &QToolButton::clicked, this,
          [this] { run_([this] { form_.buttons.OnPreviewColorClicked(form_.ButtonContext()); }); });

  auto* grid = new QGridLayout(previewArea_);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->addWidget(mouseOverPreview_, 0, 0, Qt::AlignCenter);
  grid->addWidget(normalPreview_, 0, 0, Qt::AlignCenter);
  // Same cell as the previews, held in the bottom-right corner by its alignment.
  grid->addWidget(color, 0, 0, Qt::AlignRight | Qt::AlignBottom);
  return group;
}

void ButtonPageView::Refresh() {
  const glintex::ButtonPage& page = form_.buttons;
  // The size list is redrawn from the model each time; ShowItems skips the rebuild when its texts
  // match.
  ShowItems(*sizeBox_, page.tables.sizeList.Items(), page.tables.sizeList.ItemIndex());
  normalPicker_->ShowRows(page.normalPicker.Items(), page.normalPicker.ItemHeight(), page.normalPicker.ItemIndex());
  mouseOverPicker_->ShowRows(page.mouseOverPicker.Items(), page.mouseOverPicker.ItemHeight(),
                             page.mouseOverPicker.ItemIndex());
  alignBox_->setCurrentIndex(AlignIndex(page.look.align));
  const bool ownSubMenu = page.look.subMenu.own;
  ownSubMenuCheck_->setChecked(ownSubMenu);
  // Shares the main size list's items; when the sub-menu has no own look the index is -1 and the
  // box shows nothing chosen.
  ShowItems(*subMenuSizeBox_, page.tables.sizeList.Items(), ownSubMenu ? page.SubMenuSizeIndex() : -1);
  subMenuNormalPicker_->ShowRows(page.subMenuNormalPicker.Items(),
                                 page.subMenuNormalPicker.ItemHeight(),
                                 page.subMenuNormalPicker.ItemIndex());
  subMenuOverPicker_->ShowRows(page.subMenuOverPicker.Items(), page.subMenuOverPicker.ItemHeight(),
                               page.subMenuOverPicker.ItemIndex());
  // The check box itself stays enabled so the user can turn the own sub-menu look back on.
  for (QWidget* control : {static_cast<QWidget*>(subMenuSizeBox_),
                           static_cast<QWidget*>(subMenuNormalPicker_),
                           static_cast<QWidget*>(subMenuOverPicker_)}) {
    control->setEnabled(ownSubMenu);
  }
  deleteNormal_->setEnabled(form_.templates.DeleteNormalTemplateEnabled());
  deleteMouseOver_->setEnabled(form_.templates.DeleteMouseOverTemplateEnabled());

  QPalette area = previewArea_->palette();
  // Painted because PreviewGroup turned on autoFillBackground for the area.
  area.setColor(QPalette::Window, ToQColor(page.look.PreviewColor));
  previewArea_->setPalette(area);
  ShowPicture(*normalPreview_, page.NormalPreview);
  ShowPicture(*mouseOverPreview_, page.MouseOverPreview);
  // Only the top label is hidden or shown; hiding normalPreview reveals mouseOverPreview beneath
  // it in the same cell.
  normalPreview_->setVisible(form_.shell.NormalPreviewVisible);
}

}  // namespace glintex::gui
