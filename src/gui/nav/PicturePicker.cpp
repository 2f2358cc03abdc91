#include "gui/nav/PicturePicker.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <utility>

namespace glintex::gui {

namespace {
// Room for a 200-pixel template, its 2-pixel indent and the arrow.
constexpr int kContentWidth = 210;
}  // namespace

PicturePicker::PicturePicker(const char* name, PickerRowDelegate::DrawRow draw, QWidget* parent)
    : QComboBox(parent), delegate_(new PickerRowDelegate(std::move(draw), this)) {
  setObjectName(QString::fromLatin1(name));
  setItemDelegate(delegate_);
  // The rows are pictures; the paths are only the items' texts.
  setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

void PicturePicker::ShowRows(const std::vector<std::string>& paths, int rowHeight, int chosen) {
  QStringList rows;
  for (const std::string& path : paths) rows << QString::fromStdString(path);
  QStringList shown;
  for (int i = 0; i < count(); ++i) shown << itemText(i);
  if (shown != rows) {
    clear();
    addItems(rows);
  }
  if (delegate_->RowHeight() != rowHeight) {
    delegate_->SetRowHeight(rowHeight);
    // Cached row sizes and the box's own height follow the new height.
    view()->doItemsLayout();
    updateGeometry();
  }
  setCurrentIndex(chosen);
  update();
}

QSize PicturePicker::sizeHint() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The edit field shows one whole row, as the open list does.
  return style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                   QSize(kContentWidth, delegate_->RowHeight()), this);
}

QSize PicturePicker::minimumSizeHint() const { return sizeHint(); }

void PicturePicker::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);

  // The chosen row in the edit field, in the selection colour while the box
  // has the focus.
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const QColor background = palette().color(hasFocus() ? QPalette::Highlight : QPalette::Base);
  painter.drawImage(field.topLeft(), delegate_->PaintRow(currentIndex(), field.size(), background));
}

}  // namespace glintex::gui
