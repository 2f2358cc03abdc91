#pragma once
// Which place of the window is under the mouse: some controls are marked
// with a MouseArea (a dynamic property). Watching every enter and leave in
// the application, the tracker reports the area of the widget under the
// mouse whenever it changes; a widget without a mark has its nearest
// ancestor's, and one without any is MouseArea::Elsewhere.
#include <QObject>

#include "ui/MouseArea.h"

class QWidget;

namespace glintex::gui {

class MouseAreaTracker : public QObject {
  Q_OBJECT

 public:
  // Installs itself on the application.
  explicit MouseAreaTracker(QObject* parent = nullptr);
  ~MouseAreaTracker() override;

  static void Mark(QWidget& widget, MouseArea area);
  static MouseArea AreaOf(const QWidget* widget);
  MouseArea Current() const { return current_; }

 signals:
  void areaChanged(glintex::MouseArea area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr const char* kProperty = "mouseArea";

  void Update();

  MouseArea current_ = MouseArea::Elsewhere;
};

}  // namespace glintex::gui
