/*
 * A stay-on-top progress window with one bar and no close button; it keeps a pointer to the
 * language texts it shows. Start sets the range, zeroes the bar and, if the window is hidden,
 * shows it and forces a paint before returning. SetPosition redraws the bar at once. Both draw
 * right away rather than waiting for a later pass of the event loop.
 */
#include "gui/TfprogresDialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QThread>
#include <QWindow>

#include "gui/CentreOnDesktop.h"
#include "gui/WindowTexts.h"

namespace glintex::gui {

namespace {
constexpr int kWidth = 335;
constexpr int kHeight = 54;
constexpr int kBarWidth = 300;
constexpr int kBarHeight = 17;
// How long ShowAndPaint waits for the window system to map the window.
constexpr int kExposeWaitMs = 1000;
}  // namespace

TfprogresDialog::TfprogresDialog(const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      texts_(&texts),
      pb_(new QProgressBar(this)) {
  setObjectName(QStringLiteral("Tfprogres"));
  setFixedSize(kWidth, kHeight);
  pb_->setObjectName(QStringLiteral("pb"));
  pb_->setTextVisible(false);
  // Centres the bar in the window: with a 335 by 54 window and a 300 by 17 bar, it sits at
  // (17,18).
  pb_->setGeometry((kWidth - kBarWidth) / 2, (kHeight - kBarHeight) / 2, kBarWidth, kBarHeight);
  ApplyTexts(*this, "Tfprogres", *texts_);
  CentreOnDesktop(*this);
}

void TfprogresDialog::ShowAndPaint() {
  show();
  raise();
  QElapsedTimer waited;
  waited.start();
  // Pumps events in 5 ms steps until the window exists and is exposed, giving up after
  // kExposeWaitMs, so that the repaint lands on a visible surface.
  while ((windowHandle() == nullptr || !windowHandle()->isExposed()) &&
         waited.elapsed() < kExposeWaitMs) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  repaint();
  QCoreApplication::processEvents();
}

void TfprogresDialog::Start(int maximum) {
  pb_->setRange(0, maximum);
  pb_->setValue(0);
  if (!isVisible()) ShowAndPaint();
}

void TfprogresDialog::SetPosition(int position) {
  pb_->setValue(position);
  // repaint, not update, so the new value is drawn before the call returns.
  pb_->repaint();
}

void TfprogresDialog::changeEvent(QEvent* event) {
  // Each time the window becomes active, the texts are applied again, so changes made to the
  // shared texts since construction show up.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    ApplyTexts(*this, "Tfprogres", *texts_);
  }
  QDialog::changeEvent(event);
}

}  // namespace glintex::gui
