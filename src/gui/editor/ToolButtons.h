#pragma once
// The editor's tool buttons in the " Advanced " group: flat 30 x 30
// buttons, four rows of six (a tool the grid does not place follows them). The tools, the text tool and the dialog buttons
// form one exclusive group whose pressed button follows the core's
// toolButtonDown; undo, redo, the Preview window and the flips and mirrors
// are momentary. The canvas tools' buttons take their names, pictures and
// hints from the core's tool table (editor/tools/ToolTable.h). Every click
// goes to a core handler through the window's runner.
#include <QWidget>
#include <optional>
#include <vector>

#include "app/MainForm.h"
#include "gui/port/HandlerCall.h"

class QAbstractButton;
class QButtonGroup;

namespace glintex::gui {

class ToolButtons : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kButton = 30;
  static constexpr int kColumns = 6;

  ToolButtons(MainForm& form, HandlerRunner run, QWidget* parent = nullptr);

  void Refresh();

 private:
  struct Pressable {
    QAbstractButton* button;
    std::optional<Tool> tool;  // the tool it stands for; none for a dialog's button
  };

  // `button` joins the exclusive group, standing for `tool`.
  void AddToGroup(QAbstractButton* button, std::optional<Tool> tool);

  MainForm& form_;
  HandlerRunner run_;
  QButtonGroup* group_ = nullptr;
  std::vector<Pressable> tools_;
};

}  // namespace glintex::gui
