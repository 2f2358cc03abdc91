/*
 * Builds the group of controls for the core's new-button settings: size spin boxes, colour
 * swatches and the gradient, border and corner groups. Each control's signal goes through Run,
 * which calls the matching core handler via CallHandler and emits changed. Refresh writes the
 * core's values back with the controls' signals blocked, so those writes never reach the handlers.
 * Every form grid is recorded in grids_, so AlignColumns can give all caption columns one width.
 */
#include "gui/NewButtonSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "generator/GradientStyle.h"
#include "gui/ColorSwatch.h"
#include "gui/HandlerCall.h"
#include "gui/NamedWidget.h"
#include "gui/SpinEdit.h"

namespace glintex::gui {

namespace {

constexpr int kBoxWidth = 160;
constexpr int kSpinWidth = 70;

// A caption in the first column and its control in the second.
void AddRow(QGridLayout& grid, QWidget* caption, QWidget* control) {
  // Appends the pair below the grid's existing rows; in BorderGroup this puts the l32 row under
  // the checkbox in row 0.
  const int row = grid.rowCount();
  grid.addWidget(caption, row, 0);
  grid.addWidget(control, row, 1, Qt::AlignLeft);
}

// Sets a value with the widget's signals blocked. Callers name the class that declares the setter,
// such as QSpinBox for a SpinEdit, so the member pointer's type matches.
template <typename Widget, typename Value>
void Show(Widget& widget, void (Widget::*set)(Value), Value value) {
  const QSignalBlocker quiet(&widget);
  (widget.*set)(value);
}

}  // namespace

QGridLayout* NewButtonSettings::FormGrid(QWidget* owner) {
  // Column 0 holds captions and column 1 controls; column 1 takes all spare width.
  auto* grid = new QGridLayout(owner);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  grid->setColumnStretch(1, 1);
  grids_.push_back(grid);
  return grid;
}

NewButtonSettings::NewButtonSettings(Tmainform& form, QWidget* parent)
    : QGroupBox(parent),
      form_(form),
      sesirina_(new SpinEdit("sesirina", 0, RisiSettings::kMaxWidth, this)),
      sevisina_(new SpinEdit("sevisina", 0, RisiSettings::kMaxHeight, this)) {
  setObjectName(QStringLiteral("p13"));
  for (SpinEdit* size : {sesirina_, sevisina_}) size->setFixedWidth(kSpinWidth);
  // valueChanged also fires when Refresh sets the value, which is why Refresh writes sizes through
  // Show.
  connect(sesirina_, &QSpinBox::valueChanged, this, [this](int value) {
    Run([this, value] { form_.newButton.sesirinaChange(form_.NewButtonContext(), value); });
  });
  connect(sevisina_, &QSpinBox::valueChanged, this, [this](int value) {
    Run([this, value] { form_.newButton.sevisinaChange(form_.NewButtonContext(), value); });
  });
  // The background swatch is made first because it goes into the size grid's third row.
  shbackcolor_ = Swatch("shbackcolor", &NewButtonPage::shbackcolorMouseDown);

  sizes_ = new QWidget(this);
  QGridLayout* grid = FormGrid(sizes_);
  QWidget* sizes = sizes_;
  AddRow(*grid, Named(new QLabel(sizes), "lb21"), sesirina_);
  AddRow(*grid, Named(new QLabel(sizes), "lb22"), sevisina_);
  AddRow(*grid, Named(new QLabel(sizes), "l34"), shbackcolor_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 10);
  layout->setSpacing(8);
  layout->addWidget(sizes);
  // gradient_ is kept so AlignColumns can read the margins a group box gets from the style.
  layout->addWidget(gradient_ = GradientGroup());
  layout->addWidget(BorderGroup());
  layout->addWidget(CornerGroup());
  layout->addStretch();
  Refresh();
}

void NewButtonSettings::Run(const std::function<void()>& handler) {
  // Run does not redraw this group itself; its controls show the core's state again only when
  // Refresh is next called.
  CallHandler(form_.ui(), handler);
  emit changed();
}

ColorSwatch* NewButtonSettings::Swatch(
    const char* name, void (NewButtonPage::*handler)(const NewButtonPageContext&)) {
  auto* swatch = new ColorSwatch(name, this);
  connect(swatch, &ColorSwatch::pressed, this, [this, handler] {
    Run([this, handler] { (form_.newButton.*handler)(form_.NewButtonContext()); });
  });
  return swatch;
}

QSlider* NewButtonSettings::Slider(const char* name, int maximum, int tickInterval,
                                   void (NewButtonPage::*setter)(int)) {
  auto* slider = Named(new QSlider(Qt::Horizontal, this), name);
  slider->setRange(0, maximum);
  slider->setSingleStep(1);
  // Page step 1 makes a groove click move one step; the fixed width matches the style combo box so
  // the controls line up.
  slider->setPageStep(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(tickInterval);
  slider->setFixedWidth(kBoxWidth);
  connect(slider, &QSlider::valueChanged, this, [this, setter](int position) {
    Run([this, setter, position] { (form_.newButton.*setter)(position); });
  });
  return slider;
}

QCheckBox* NewButtonSettings::CheckBox(const char* name, void (NewButtonPage::*handler)(bool)) {
  auto* box = Named(new QCheckBox(this), name);
  connect(box, &QCheckBox::clicked, this, [this, handler](bool checked) {
    Run([this, handler, checked] { (form_.newButton.*handler)(checked); });
  });
  return box;
}

QGroupBox* NewButtonSettings::GradientGroup() {
  auto* group = Named(new QGroupBox(this), "p14");
  QGridLayout* grid = FormGrid(group);
  shbegincolor_ = Swatch("shbegincolor", &NewButtonPage::shbegincolorMouseDown);
  shendcolor_ = Swatch("shendcolor", &NewButtonPage::shendcolorMouseDown);
  AddRow(*grid, Named(new QLabel(group), "l28"), shbegincolor_);
  AddRow(*grid, Named(new QLabel(group), "l29"), shendcolor_);

  cbstyle_ = Named(new QComboBox(group), "cbstyle");
  cbstyle_->setEditable(true);
  // NoInsert keeps a typed text out of the list, so the list stays exactly kGradientStyleList and
  // a list index names the same entry in the core.
  cbstyle_->setInsertPolicy(QComboBox::NoInsert);
  cbstyle_->setCompleter(nullptr);  // a typed text is the user's own, never completed
  cbstyle_->setFixedWidth(kBoxWidth);
  for (const GradientStyleEntry& entry : kGradientStyleList) {
    // The text is converted with its explicit size, so it need not end in a null character.
    cbstyle_->addItem(QString::fromUtf8(entry.text.data(), static_cast<int>(entry.text.size())));
  }
  // activated carries a chosen list index and textEdited only the user's typing, never
  // setEditText, so Refresh's writes raise neither.
  connect(cbstyle_, &QComboBox::activated, this,
          [this](int index) { Run([this, index] { form_.newButton.cbstyleClick(index); }); });
  connect(cbstyle_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    Run([this, text] { form_.newButton.cbstyleChange(text.toStdString()); });
  });
  AddRow(*grid, Named(new QLabel(group), "l30"), cbstyle_);

  shiftbar_ = Slider("shiftbar", RisiSettings::kMaxShift, 5, &NewButtonPage::SetShiftbar);
  AddRow(*grid, Named(new QLabel(group), "l31"), shiftbar_);

  cbreverse_ = CheckBox("cbreverse", &NewButtonPage::cbreverseClick);
  cbantialias_ = CheckBox("cbantialias", &NewButtonPage::cbantialiasClick);
  AddRow(*grid, Named(new QLabel(group), "l26"), cbreverse_);
  AddRow(*grid, Named(new QLabel(group), "p27"), cbantialias_);
  return group;
}

QGroupBox* NewButtonSettings::BorderGroup() {
  auto* group = Named(new QGroupBox(this), "p15");
  QGridLayout* grid = FormGrid(group);
  CbBorder_ = CheckBox("CbBorder", &NewButtonPage::CbBorderClick);
  grid->addWidget(CbBorder_, 0, 0, 1, 2, Qt::AlignLeft);
  shbordercolor_ = Swatch("shbordercolor", &NewButtonPage::shbordercolorMouseDown);
  // l32_ is kept so Refresh can enable or disable it together with the border colour swatch.
  l32_ = Named(new QLabel(group), "l32");
  AddRow(*grid, l32_, shbordercolor_);
  return group;
}

QGroupBox* NewButtonSettings::CornerGroup() {
  auto* group = Named(new QGroupBox(this), "p17");
  QGridLayout* grid = FormGrid(group);
  sexcor_ = Slider("sexcor", RisiSettings::kMaxCorner, 1, &NewButtonPage::SetSexcor);
  seycor_ = Slider("seycor", RisiSettings::kMaxCorner, 1, &NewButtonPage::SetSeycor);
  AddRow(*grid, Named(new QLabel(group), "lcornerx"), sexcor_);
  AddRow(*grid, Named(new QLabel(group), "lcornery"), seycor_);
  return group;
}

void NewButtonSettings::AlignColumns() {
  // The size rows sit as far in as the rows inside the groups, and every
  // caption column is as wide as the widest caption, in whatever language.
  gradient_->ensurePolished();
  const QMargins inset = gradient_->contentsMargins();
  // Adding FormGrid's 8 pixel margins lines the size captions up with the captions inside the
  // groups.
  sizes_->layout()->setContentsMargins(inset.left() + 8, 0, inset.right() + 8, 0);
  int width = 0;
  for (QGridLayout* grid : grids_) {
    for (int row = 0; row < grid->rowCount(); ++row) {
      QLayoutItem* item = grid->itemAtPosition(row, 0);
      // Empty cells are skipped, and so are non-label widgets such as CbBorder_, which spans both
      // columns of row 0.
      if (auto* caption = item ? qobject_cast<QLabel*>(item->widget()) : nullptr) {
        width = std::max(width, caption->sizeHint().width());
      }
    }
  }
  // Captions 60, 85 and 72 pixels wide, for example, give every caption column a minimum of 85.
  for (QGridLayout* grid : grids_) grid->setColumnMinimumWidth(0, width);
}

void NewButtonSettings::Refresh() {
  // Alignment is redone on every refresh so captions changed by another language are measured
  // again.
  AlignColumns();
  const NewButtonPage& page = form_.newButton;
  Show<QSpinBox, int>(*sesirina_, &QSpinBox::setValue, page.sesirina());
  Show<QSpinBox, int>(*sevisina_, &QSpinBox::setValue, page.sevisina());
  shbackcolor_->SetColor(page.shbackcolor());
  shbegincolor_->SetColor(page.shbegincolor());
  shendcolor_->SetColor(page.shendcolor());
  shbordercolor_->SetColor(page.shbordercolor());
  {
    const QSignalBlocker quiet(cbstyle_);
    // A core text that is no list entry gives no index, shown as -1: no item chosen, while the
    // edit text below still shows it.
    cbstyle_->setCurrentIndex(page.cbstyleItemIndex().value_or(-1));
    const QString text = QString::fromStdString(page.cbstyleText());
    // Rewriting the text while the user types in it would move the caret.
    if (cbstyle_->currentText() != text) cbstyle_->setEditText(text);
  }
  Show<QAbstractButton, bool>(*cbreverse_, &QAbstractButton::setChecked, page.cbreverse());
  Show<QAbstractButton, bool>(*cbantialias_, &QAbstractButton::setChecked, page.cbantialias());
  Show<QAbstractButton, bool>(*CbBorder_, &QAbstractButton::setChecked, page.CbBorder());
  l32_->setEnabled(page.shbordercolorEnabled());
  shbordercolor_->setEnabled(page.shbordercolorEnabled());
  Show<QAbstractSlider, int>(*shiftbar_, &QAbstractSlider::setValue, page.shiftbar());
  Show<QAbstractSlider, int>(*sexcor_, &QAbstractSlider::setValue, page.sexcor());
  Show<QAbstractSlider, int>(*seycor_, &QAbstractSlider::setValue, page.seycor());
}

}  // namespace glintex::gui
