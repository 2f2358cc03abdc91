/*
 * Builds the " New Button " group from a size grid and three subgroups (gradient, border, corner).
 * Each is a caption/control grid made by FormGrid and recorded in grids_. Swatch, Slider and
 * CheckBox each make a control and wire its user signal through run_ to a NewButtonPage member.
 * Refresh first aligns the caption columns of all grids. It then writes the core's values into the
 * controls with their signals blocked, so showing a value is never sent back to the core as a
 * change.
 */
#include "gui/newbutton/NewButtonSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "generator/GradientStyle.h"
#include "gui/port/HandlerCall.h"
#include "gui/port/NamedWidget.h"
#include "gui/widgets/ColorSwatch.h"
#include "gui/widgets/SpinEdit.h"

namespace glintex::gui {

namespace {

constexpr int kBoxWidth = 160;
constexpr int kSpinWidth = 70;

// A caption in the first column and its control in the second.
void AddRow(QGridLayout& grid, QWidget* caption, QWidget* control) {
  // Each call takes the row after the last one in use, so rows appear in call order. In
  // BorderGroup the check box already fills row 0, so the first AddRow lands on row 1.
  const int row = grid.rowCount();
  grid.addWidget(caption, row, 0);
  // Left alignment keeps the control at its fixed width instead of stretching it across column 1.
  grid.addWidget(control, row, 1, Qt::AlignLeft);
}

template <typename Widget, typename Value>
void Show(Widget& widget, void (Widget::*set)(Value), Value value) {
  // The blocker lasts until the function returns, so the setter emits nothing that could reach a
  // core handler.
  const QSignalBlocker quiet(&widget);
  (widget.*set)(value);
}

}  // namespace

QGridLayout* NewButtonSettings::FormGrid(QWidget* owner) {
  auto* grid = new QGridLayout(owner);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  // Only the control column stretches, so the captions keep the width that AlignColumns gives
  // them.
  grid->setColumnStretch(1, 1);
  // AlignColumns walks every grid recorded here, so every grid must be made through this function.
  grids_.push_back(grid);
  return grid;
}

NewButtonSettings::NewButtonSettings(MainForm& form, HandlerRunner run, QWidget* parent)
    : QGroupBox(parent),
      form_(form),
      run_(std::move(run)),
      widthEdit_(new SpinEdit("widthEdit", 0, PaintButtonSettings::kMaxWidth, this)),
      heightEdit_(new SpinEdit("heightEdit", 0, PaintButtonSettings::kMaxHeight, this)) {
  setObjectName(QStringLiteral("newButtonGroup"));
  for (SpinEdit* size : {widthEdit_, heightEdit_}) size->setFixedWidth(kSpinWidth);
  connect(widthEdit_, &QSpinBox::valueChanged, this, [this](int value) {
    run_([this, value] { form_.newButton.OnWidthChange(form_.NewButtonContext(), value); });
  });
  connect(heightEdit_, &QSpinBox::valueChanged, this, [this](int value) {
    run_([this, value] { form_.newButton.OnHeightChange(form_.NewButtonContext(), value); });
  });
  // The swatch is made here, before its grid exists; adding it to the grid below moves it into
  // sizes_.
  backgroundSwatch_ = Swatch("backgroundColorSwatch", &NewButtonPage::OnBackgroundColorMouseDown);

  // Kept so AlignColumns can reset this grid's margins.
  sizes_ = new QWidget(this);
  QGridLayout* grid = FormGrid(sizes_);
  QWidget* sizes = sizes_;
  AddRow(*grid, Named(new QLabel(sizes), "widthLabel"), widthEdit_);
  AddRow(*grid, Named(new QLabel(sizes), "heightLabel"), heightEdit_);
  AddRow(*grid, Named(new QLabel(sizes), "backgroundColorLabel"), backgroundSwatch_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 10);
  layout->setSpacing(8);
  layout->addWidget(sizes);
  // gradient_ is kept because its contents margins are the inset that AlignColumns copies onto the
  // size rows.
  layout->addWidget(gradient_ = GradientGroup());
  layout->addWidget(BorderGroup());
  layout->addWidget(CornerGroup());
  // The stretch keeps the groups packed at the top when the page is taller than they need.
  layout->addStretch();
  // Refresh needs every control pointer set, so it runs only after all groups are built.
  Refresh();
}

ColorSwatch* NewButtonSettings::Swatch(
    const char* name, void (NewButtonPage::*handler)(const NewButtonPageContext&)) {
  auto* swatch = new ColorSwatch(name, this);
  connect(swatch, &ColorSwatch::pressed, this, [this, handler] {
    run_([this, handler] { (form_.newButton.*handler)(form_.NewButtonContext()); });
  });
  return swatch;
}

QSlider* NewButtonSettings::Slider(const char* name, int maximum, int tickInterval,
                                   void (NewButtonPage::*setter)(int)) {
  auto* slider = Named(new QSlider(Qt::Horizontal, this), name);
  slider->setRange(0, maximum);
  slider->setSingleStep(1);
  // A page step of 1 makes a click on the track move one position, the same as an arrow key.
  slider->setPageStep(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(tickInterval);
  slider->setFixedWidth(kBoxWidth);
  // valueChanged fires for each position passed while dragging, so the core setter runs for every
  // intermediate value.
  connect(slider, &QSlider::valueChanged, this, [this, setter](int position) {
    run_([this, setter, position] { (form_.newButton.*setter)(position); });
  });
  return slider;
}

QCheckBox* NewButtonSettings::CheckBox(const char* name, void (NewButtonPage::*handler)(bool)) {
  auto* box = Named(new QCheckBox(this), name);
  // clicked comes only from the user, never from setChecked, so only the user's toggles reach the
  // handler.
  connect(box, &QCheckBox::clicked, this, [this, handler](bool checked) {
    run_([this, handler, checked] { (form_.newButton.*handler)(checked); });
  });
  return box;
}

QGroupBox* NewButtonSettings::GradientGroup() {
  auto* group = Named(new QGroupBox(this), "gradientGroup");
  QGridLayout* grid = FormGrid(group);
  beginSwatch_ = Swatch("beginColorSwatch", &NewButtonPage::OnBeginColorMouseDown);
  endSwatch_ = Swatch("endColorSwatch", &NewButtonPage::OnEndColorMouseDown);
  AddRow(*grid, Named(new QLabel(group), "beginColorLabel"), beginSwatch_);
  AddRow(*grid, Named(new QLabel(group), "endColorLabel"), endSwatch_);

  // A list to choose from, not a box to type into.
  styleBox_ = Named(new QComboBox(group), "styleBox");
  styleBox_->setEditable(false);
  styleBox_->setFixedWidth(kBoxWidth);
  // Items follow kGradientStyleList order, so the index passed to OnStyleChosen is that list's
  // index.
  for (const GradientStyleEntry& entry : kGradientStyleList) {
    styleBox_->addItem(QString::fromUtf8(entry.text.data(), static_cast<int>(entry.text.size())));
  }
  // activated fires only for a choice the user makes, not for setCurrentIndex in Refresh.
  connect(styleBox_, &QComboBox::activated, this,
          [this](int index) { run_([this, index] { form_.newButton.OnStyleChosen(index); }); });
  AddRow(*grid, Named(new QLabel(group), "styleLabel"), styleBox_);

  // Ticks every 5 positions from 0 up to kMaxShift.
  shiftSlider_ = Slider("shiftSlider", PaintButtonSettings::kMaxShift, 5, &NewButtonPage::SetShift);
  AddRow(*grid, Named(new QLabel(group), "shiftLabel"), shiftSlider_);

  reverseCheck_ = CheckBox("reverseCheck", &NewButtonPage::OnReverseClicked);
  antialiasCheck_ = CheckBox("antialiasCheck", &NewButtonPage::OnAntialiasClicked);
  AddRow(*grid, Named(new QLabel(group), "reverseLabel"), reverseCheck_);
  AddRow(*grid, Named(new QLabel(group), "antialiasLabel"), antialiasCheck_);
  return group;
}

QGroupBox* NewButtonSettings::BorderGroup() {
  auto* group = Named(new QGroupBox(this), "borderGroup");
  QGridLayout* grid = FormGrid(group);
  borderCheck_ = CheckBox("borderCheck", &NewButtonPage::OnBorderClicked);
  // The check box spans both columns and has no caption, so AlignColumns does not measure it.
  grid->addWidget(borderCheck_, 0, 0, 1, 2, Qt::AlignLeft);
  borderSwatch_ = Swatch("borderColorSwatch", &NewButtonPage::OnBorderColorMouseDown);
  // Kept so Refresh can enable and disable the caption together with its swatch.
  borderColorLabel_ = Named(new QLabel(group), "borderColorLabel");
  AddRow(*grid, borderColorLabel_, borderSwatch_);
  return group;
}

QGroupBox* NewButtonSettings::CornerGroup() {
  auto* group = Named(new QGroupBox(this), "cornerGroup");
  QGridLayout* grid = FormGrid(group);
  cornerXSlider_ = Slider("cornerXSlider", PaintButtonSettings::kMaxCorner, 1, &NewButtonPage::SetCornerX);
  cornerYSlider_ = Slider("cornerYSlider", PaintButtonSettings::kMaxCorner, 1, &NewButtonPage::SetCornerY);
  AddRow(*grid, Named(new QLabel(group), "cornerXLabel"), cornerXSlider_);
  AddRow(*grid, Named(new QLabel(group), "cornerYLabel"), cornerYSlider_);
  return group;
}

void NewButtonSettings::AlignColumns() {
  // The size rows sit as far in as the rows inside the groups, and every
  // caption column is as wide as the widest caption, in whatever language.
  gradient_->ensurePolished();
  // ensurePolished lets the style set the group box's margins before they are read. Without it the
  // inset could be read before the style has set it.
  const QMargins inset = gradient_->contentsMargins();
  // The group's inset plus FormGrid's own 8 puts the size captions at the same x as the captions
  // inside the groups. For example, an inset of 9 gives a left margin of 17.
  sizes_->layout()->setContentsMargins(inset.left() + 8, 0, inset.right() + 8, 0);
  int width = 0;
  for (QGridLayout* grid : grids_) {
    for (int row = 0; row < grid->rowCount(); ++row) {
      // An empty cell gives null, and a column-0 widget that is not a QLabel, such as
      // borderCheck_, is passed over.
      QLayoutItem* item = grid->itemAtPosition(row, 0);
      if (auto* caption = item ? qobject_cast<QLabel*>(item->widget()) : nullptr) {
        width = std::max(width, caption->sizeHint().width());
      }
    }
  }
  // Every grid gets the widest caption as its column-0 minimum, so all controls start at one x.
  // Because this runs on each Refresh, changed caption texts are measured again.
  for (QGridLayout* grid : grids_) grid->setColumnMinimumWidth(0, width);
}

void NewButtonSettings::Refresh() {
  AlignColumns();
  const NewButtonPage& page = form_.newButton;
  // The template arguments are spelt out because deduction would take SpinEdit from the widget and
  // QSpinBox from the member pointer, and the two would clash.
  Show<QSpinBox, int>(*widthEdit_, &QSpinBox::setValue, page.Width());
  Show<QSpinBox, int>(*heightEdit_, &QSpinBox::setValue, page.Height());
  backgroundSwatch_->SetColor(page.BackgroundColor());
  beginSwatch_->SetColor(page.BeginColor());
  endSwatch_->SetColor(page.EndColor());
  borderSwatch_->SetColor(page.BorderColor());
  Show<QComboBox, int>(*styleBox_, &QComboBox::setCurrentIndex, page.ShownStyleIndex());
  Show<QAbstractButton, bool>(*reverseCheck_, &QAbstractButton::setChecked, page.Reverse());
  Show<QAbstractButton, bool>(*antialiasCheck_, &QAbstractButton::setChecked, page.Antialias());
  Show<QAbstractButton, bool>(*borderCheck_, &QAbstractButton::setChecked, page.Border());
  // The border colour caption and swatch are enabled or disabled together, following
  // BorderColorEnabled.
  borderColorLabel_->setEnabled(page.BorderColorEnabled());
  borderSwatch_->setEnabled(page.BorderColorEnabled());
  Show<QAbstractSlider, int>(*shiftSlider_, &QAbstractSlider::setValue, page.Shift());
  Show<QAbstractSlider, int>(*cornerXSlider_, &QAbstractSlider::setValue, page.CornerX());
  Show<QAbstractSlider, int>(*cornerYSlider_, &QAbstractSlider::setValue, page.CornerY());
}

}  // namespace glintex::gui
