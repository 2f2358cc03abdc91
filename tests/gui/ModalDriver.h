#pragma once
// Drives a modal window from a test: polls the event loop that the window
// runs until the active modal widget is the one wanted, activates it and
// runs `drive` on it. Left open, a modal window would block the test, so one
// that never activates is closed; `shown` tells whether `drive` ran.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace glintex::testing {

using ModalMatch = std::function<bool(QWidget&)>;

inline ModalMatch WindowNamed(const QString& name) {
  return [name](QWidget& w) { return w.objectName() == name; };
}
inline ModalMatch AnyMessageBox() {
  return [](QWidget& w) { return qobject_cast<QMessageBox*>(&w) != nullptr; };
}

inline void WhenModalShows(const ModalMatch& matches, const std::function<void(QWidget&)>& drive,
                           bool& shown) {
  constexpr int kPolls = 500;  // five seconds
  auto* poll = new QTimer;
  poll->setInterval(10);
  auto polls = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [=, &shown] {
    QWidget* modal = QApplication::activeModalWidget();
    const bool found = modal != nullptr && matches(*modal);
    if (!found && ++*polls < kPolls) return;
    poll->stop();
    poll->deleteLater();
    if (!found) return;
    modal->activateWindow();
    if (!QTest::qWaitFor([modal] { return modal->isActiveWindow(); })) {
      modal->close();
      return;
    }
    shown = true;
    drive(*modal);
  });
  poll->start();
}

// Presses the box's only button (or its Escape button).
inline void CloseMessageBox(QWidget& box) {
  auto& message = static_cast<QMessageBox&>(box);
  QAbstractButton* button =
      message.escapeButton() ? message.escapeButton() : message.buttons().value(0);
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace glintex::testing
