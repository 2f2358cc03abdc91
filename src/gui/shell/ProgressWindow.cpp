/*
 * A fixed-size dialog that stays on top and holds one progress bar, centred in it, captioned from
 * the language texts. Start resets the range to 0..maximum and shows the window if it is hidden.
 * SetPosition draws each new value at once. ShowAndPaint pumps events until the window system
 * exposes the window or a second passes. The texts pointer is read again on each activation, so
 * texts swapped in through UseTexts take effect there.
 */
#include "gui/shell/ProgressWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QThread>
#include <QWindow>

#include "gui/port/CentreOnDesktop.h"
#include "gui/port/WindowTexts.h"

namespace glintex::gui {

namespace {
constexpr int kWidth = 335;
constexpr int kHeight = 54;
constexpr int kBarWidth = 300;
constexpr int kBarHeight = 17;
// How long ShowAndPaint waits for the window system to map the window.
constexpr int kExposeWaitMs = 1000;
}  // namespace

ProgressWindow::ProgressWindow(const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      texts_(&texts),
      progressBar_(new QProgressBar(this)) {
  setObjectName(QStringLiteral("ProgressWindow"));
  setFixedSize(kWidth, kHeight);
  progressBar_->setObjectName(QStringLiteral("progressBar"));
  progressBar_->setTextVisible(false);
  // Centres the bar: x = (335-300)/2 = 17, y = (54-17)/2 = 18 in integer division.
  progressBar_->setGeometry((kWidth - kBarWidth) / 2, (kHeight - kBarHeight) / 2, kBarWidth, kBarHeight);
  ApplyTexts(*this, "ProgressWindow", *texts_);
  CentreOnDesktop(*this);
}

void ProgressWindow::ShowAndPaint() {
  show();
  raise();
  QElapsedTimer waited;
  waited.start();
  // windowHandle is null until show creates the native window. The time limit keeps a window
  // manager that never reports the window exposed from hanging the caller.
  while ((windowHandle() == nullptr || !windowHandle()->isExposed()) &&
         waited.elapsed() < kExposeWaitMs) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  // repaint paints at once rather than scheduling a paint event.
  repaint();
  QCoreApplication::processEvents();
}

void ProgressWindow::Start(int maximum) {
  progressBar_->setRange(0, maximum);
  progressBar_->setValue(0);
  if (!isVisible()) ShowAndPaint();
}

void ProgressWindow::SetPosition(int position) {
  progressBar_->setValue(position);
  // repaint rather than update, so the new value is drawn now instead of whenever the event loop
  // next runs.
  progressBar_->repaint();
}

void ProgressWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    ApplyTexts(*this, "ProgressWindow", *texts_);
  }
  QDialog::changeEvent(event);
}

}  // namespace glintex::gui
