#pragma once
// The main window's status bar `statusBar`: four sunken panels with centred texts
// (150, 150, 300 pixels and the rest). A text too long for its panel is
// shortened in the middle and shown whole as the panel's tooltip. A click reports the panel under the
// mouse by the core's hit test, so a click right of all panels is the last
// one; over panel 3 the pointer is a pointing hand.
#include <QWidget>
#include <array>
#include <string>

namespace glintex::gui {

class PanelStatusBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 19;
  static constexpr int kLinkPanel = 3;

  explicit PanelStatusBar(QWidget* parent = nullptr);

  void SetTexts(const std::array<std::string, 4>& texts);
  QString Text(int panel) const { return texts_.at(static_cast<std::size_t>(panel)); }
  // The panel under x (bar coordinates).
  static int PanelAt(int x);
  // Where a panel is drawn; the last one reaches the bar's right edge.
  QRect PanelRect(int panel) const;
  // The whole text of the panel under x when the panel shows it shortened
  // (its tooltip); empty when it shows all of it.
  QString ToolTipAt(int x) const;

 signals:
  void panelClicked(int panel);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Where a panel's text goes: inside its frame.
  QRect TextRect(int panel) const;
  bool IsCut(int panel) const;

  std::array<QString, 4> texts_;
};

}  // namespace glintex::gui
