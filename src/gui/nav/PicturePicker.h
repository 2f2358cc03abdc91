#pragma once
// An owner-drawn picture drop-down (`normalPicker`, `mouseOverPicker`): its rows are
// the core's TemplatePicker rows, every one the picker's fixed row height
// and painted by the core's draw handler, in the open list and, for the
// chosen row, in the closed box. The user's choice is reported by activated().
#include <QComboBox>
#include <string>
#include <vector>

#include "gui/nav/PickerRowDelegate.h"

namespace glintex::gui {

class PicturePicker : public QComboBox {
  Q_OBJECT

 public:
  PicturePicker(const char* name, PickerRowDelegate::DrawRow draw, QWidget* parent = nullptr);

  // Shows the core's rows (their paths), row height and chosen row.
  void ShowRows(const std::vector<std::string>& paths, int rowHeight, int chosen);
  int RowHeight() const { return delegate_->RowHeight(); }
  PickerRowDelegate& rowDelegate() const { return *delegate_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PickerRowDelegate* delegate_;
};

}  // namespace glintex::gui
