/*
 * Draws four sunken status panels and turns x positions into panel numbers with the core's
 * StatusPanelAt over kStatusPanelWidths. SetTexts repaints only when a text changes. Painting,
 * tooltips and the panel rectangles all use PanelRect, whose last panel stretches to the bar's
 * right edge.
 */
#include "gui/shell/PanelStatusBar.h"

#include <qdrawutil.h>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/StatusBar.h"

namespace glintex::gui {

PanelStatusBar::PanelStatusBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("statusBar"));
  setFixedHeight(kHeight);
  // Mouse tracking delivers moves with no button held, so the cursor can change over the link
  // panel.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PanelStatusBar::SetTexts(const std::array<std::string, 4>& texts) {
  bool changed = false;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QString text = QString::fromStdString(texts[i]);
    // Comparing while copying means a Refresh with unchanged texts costs no repaint.
    if (texts_[i] != text) {
      texts_[i] = text;
      changed = true;
    }
  }
  if (changed) update();
}

int PanelStatusBar::PanelAt(int x) { return StatusPanelAt(kStatusPanelWidths, x); }

QRect PanelStatusBar::PanelRect(int panel) const {
  int left = 0;
  for (int i = 0; i < panel; ++i) left += kStatusPanelWidths[i];
  // With the widths 150, 150 and 300, panel 3 starts at 600 and takes what remains of the bar.
  const int width = panel == kLinkPanel ? this->width() - left : kStatusPanelWidths[panel];
  return QRect(left, 0, width, height());
}

void PanelStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < static_cast<int>(texts_.size()); ++i) {
    // A gap of two pixels between panels, as status bars draw them.
    const QRect r = PanelRect(i).adjusted(0, 2, -2, -1);
    // A narrow bar can leave the last panel with no width; such a panel is skipped.
    if (r.width() <= 0) continue;
    qDrawShadePanel(&painter, r, palette(), true, 1);
    const QRect inner = TextRect(i);
    painter.setPen(palette().color(QPalette::WindowText));
    // A long text keeps its start and its end (a file name, a folder); the
    // whole of it is the panel's tooltip.
    painter.drawText(inner, Qt::AlignCenter,
                     fontMetrics().elidedText(texts_[static_cast<std::size_t>(i)], Qt::ElideMiddle,
                                              inner.width()));
  }
}

QRect PanelStatusBar::TextRect(int panel) const {
  // IsCut measures against this same box, so a text too wide for it is both elided and given a
  // tooltip.
  return PanelRect(panel).adjusted(3, 2, -5, -1);
}

bool PanelStatusBar::IsCut(int panel) const {
  return fontMetrics().horizontalAdvance(texts_.at(static_cast<std::size_t>(panel))) >
         TextRect(panel).width();
}

QString PanelStatusBar::ToolTipAt(int x) const {
  const int panel = PanelAt(x);
  // A panel number outside 0 to 3, or a panel whose text fits, gives no tooltip.
  if (panel < 0 || panel >= static_cast<int>(texts_.size()) || !IsCut(panel)) return {};
  return texts_[static_cast<std::size_t>(panel)];
}

bool PanelStatusBar::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(help->pos().x());
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      // Passing the panel's rectangle makes Qt hide the tooltip once the mouse leaves that panel.
      QToolTip::showText(help->globalPos(), text, this, PanelRect(PanelAt(help->pos().x())));
    }
    return true;
  }
  return QWidget::event(event);
}

void PanelStatusBar::mouseMoveEvent(QMouseEvent* event) {
  const int x = event->position().toPoint().x();
  setCursor(PanelAt(x) == kLinkPanel ? Qt::PointingHandCursor : Qt::ArrowCursor);
  QWidget::mouseMoveEvent(event);
}

void PanelStatusBar::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Only a left-button release inside the bar counts, so releasing off the bar cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(at)) emit panelClicked(PanelAt(at.x()));
  QWidget::mouseReleaseEvent(event);
}

}  // namespace glintex::gui
