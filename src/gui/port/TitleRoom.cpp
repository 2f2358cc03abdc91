#include "gui/port/TitleRoom.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <QWidget>

namespace glintex::gui {
namespace {

// Icon, close button and the frame's margins of common window managers.
constexpr int kTitleBarExtras = 120;

// An empty row of the title's width at the end of the window's layout.
class TitleRoomKeeper : public QObject {
 public:
  TitleRoomKeeper(QWidget& window, QVBoxLayout& layout)
      : QObject(&window), room_(new QWidget(&window)) {
    room_->setObjectName(QStringLiteral("titleRoom"));
    room_->setFixedHeight(0);
    layout.addWidget(room_);
    window.installEventFilter(this);
    Fit(window);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange) {
      Fit(*static_cast<QWidget*>(watched));
    }
    return false;
  }

 private:
  void Fit(const QWidget& window) {
    room_->setMinimumWidth(TitleBarWidth(window.windowTitle(), window.font()));
  }

  QWidget* room_;
};

}  // namespace

int TitleBarWidth(const QString& title, const QFont& font) {
  if (title.isEmpty()) return 0;
  QFont bold = font;
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarExtras;
}

void KeepTitleWhole(QWidget& window) {
  auto* layout = qobject_cast<QVBoxLayout*>(window.layout());
  if (layout == nullptr) return;
  new TitleRoomKeeper(window, *layout);  // owned by the window
}

}  // namespace glintex::gui
