/*
 * Lays out the fixed-size palette panel from absolutely positioned children and binds each one to
 * the editor's ColorPalette, reached through form_. Input travels one way: wheel mouse phases,
 * brightness bar changes, swatch presses and mouse moves over the swatches and sample are wrapped
 * in lambdas that call the matching palette handler, and those lambdas are handed to run_. Refresh
 * travels the other way, copying the wheel image, cursors, brightness, sample and swatch colours
 * and cross visibility from the palette into the widgets. It must follow the constructor, which
 * creates every child it touches.
 */
#include "gui/editor/PaletteBlock.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <utility>

#include "gui/editor/BitmapView.h"
#include "gui/editor/ToolCursors.h"
#include "gui/port/ImageConversion.h"
#include "gui/shell/MouseAreaTracker.h"
#include "gui/widgets/ColorSwatch.h"

namespace glintex::gui {

namespace {

// Shared by the sample panel and both swatches so the three line up; the cross label is inset one
// pixel per side, giving 54 by 31.
constexpr QSize kPanelSize(56, 33);

// The cross picture: a grey field crossed by two dark diagonals.
QPixmap CrossPicture(QSize size) {
  QPixmap picture(size);
  picture.fill(QColor(0xC8, 0xC8, 0xC8));
  QPainter p(&picture);
  p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
  // The last pixel sits at size minus one, so a 54-wide picture draws from x 0 to x 53, corner to
  // corner.
  p.drawLine(0, 0, size.width() - 1, size.height() - 1);
  p.drawLine(0, size.height() - 1, size.width() - 1, 0);
  return picture;
}

// Left breaks out to the shared return, which also answers any value outside the three named
// cases.
ColorPalette::Button PaletteButton(MouseButton button) {
  switch (button) {
    case MouseButton::Right:
      return ColorPalette::Button::Right;
    case MouseButton::Middle:
      return ColorPalette::Button::Middle;
    case MouseButton::Left:
      break;
  }
  return ColorPalette::Button::Left;
}

void ShowColor(QFrame& panel, Color color) {
  QPalette colors = panel.palette();
  // Skips setPalette when the colour is already shown, so repeated Refresh calls cause no palette
  // change or repaint.
  if (colors.color(QPalette::Window) == ToQColor(color)) return;
  colors.setColor(QPalette::Window, ToQColor(color));
  panel.setPalette(colors);
}

}  // namespace

PaletteBlock::PaletteBlock(MainForm& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent), form_(form), run_(std::move(run)) {
  setObjectName(QStringLiteral("paletteBlock"));
  setFixedSize(kWidth, kHeight);
  // Captured by reference in the handlers below, so form_ and its palette must outlive this
  // widget.
  ColorPalette& palette = form_.editor.palette;

  wheel_ = new BitmapView(
      "colorWheel",
      [this, &palette](BitmapView::Phase phase, const CanvasMouse& mouse) {
        run_([&palette, phase, mouse] {
          switch (phase) {
            case BitmapView::Phase::Down:
              palette.OnWheelMouseDown(PaletteButton(mouse.button), mouse.x, mouse.y);
              break;
            case BitmapView::Phase::Move:
              palette.OnWheelMouseMove(mouse.x, mouse.y);
              break;
            case BitmapView::Phase::Up:
              palette.OnWheelMouseUp();
              break;
          }
        });
      },
      this);
  wheel_->move(39, 4);
  MouseAreaTracker::Mark(*wheel_, MouseArea::ColorWheel);

  auto* brightnessLabel = new QLabel(this);
  brightnessLabel->setObjectName(QStringLiteral("brightnessLabel"));
  brightnessLabel->setGeometry(8, 146, 130, 18);
  brightnessValue_ = new QLabel(this);
  brightnessValue_->setObjectName(QStringLiteral("brightnessValueLabel"));
  brightnessValue_->setGeometry(140, 146, 64, 18);
  brightnessValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  brightnessBar_ = new QScrollBar(Qt::Horizontal, this);
  brightnessBar_->setObjectName(QStringLiteral("brightnessBar"));
  brightnessBar_->setRange(0, ColorPalette::kMaxBrightness);
  brightnessBar_->setGeometry(8, 168, 196, 17);
  // valueChanged also fires on a programmatic setValue, which is why Refresh blocks this bar's
  // signals before writing the core's brightness back.
  connect(brightnessBar_, &QScrollBar::valueChanged, this, [this, &palette](int value) {
    run_([&palette, value] { palette.OnWheelBrightnessChange(value); });
  });

  samplePanel_ = new QFrame(this);
  samplePanel_->setObjectName(QStringLiteral("samplePanel"));
  samplePanel_->setFrameShape(QFrame::Box);
  samplePanel_->setAutoFillBackground(true);
  samplePanel_->setGeometry(QRect(QPoint(10, 199), kPanelSize));
  crossPicture_ = new QLabel(samplePanel_);
  crossPicture_->setObjectName(QStringLiteral("crossPicture"));
  // Inset by one pixel inside the sample panel so the Box frame stays visible around the cross.
  crossPicture_->setGeometry(1, 1, kPanelSize.width() - 2, kPanelSize.height() - 2);
  crossPicture_->setPixmap(CrossPicture(crossPicture_->size()));

  // The foreground panel lies over the background one's upper left.
  backgroundSwatch_ = new ColorSwatch("backgroundSwatch", this);
  backgroundSwatch_->setGeometry(QRect(QPoint(121, 224), kPanelSize));
  // Created after the background swatch, and later siblings stack above earlier ones, which is
  // what puts it on top.
  foregroundSwatch_ = new ColorSwatch("foregroundSwatch", this);
  foregroundSwatch_->setGeometry(QRect(QPoint(84, 208), kPanelSize));
  for (ColorSwatch* panel : {foregroundSwatch_, backgroundSwatch_}) panel->setFixedSize(kPanelSize);
  connect(foregroundSwatch_, &ColorSwatch::pressed, this, [this, &palette] {
    run_([this, &palette] { palette.OnForegroundClicked(form_.ui(), form_.settings.ColorDialog); });
  });
  connect(backgroundSwatch_, &ColorSwatch::pressed, this, [this, &palette] {
    run_([this, &palette] { palette.OnBackgroundClicked(form_.ui(), form_.settings.ColorDialog); });
  });
  // Mouse tracking makes moves arrive with no button held, and the filter routes them to
  // eventFilter; the wheel is not filtered, since its moves come through its own callback.
  for (QWidget* panel : std::initializer_list<QWidget*>{foregroundSwatch_, backgroundSwatch_, samplePanel_}) {
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
  }
  crossPicture_->setMouseTracking(true);
  // Lets the pointer over the cross count as being over samplePanel_, whose filter reports the
  // move.
  crossPicture_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool PaletteBlock::eventFilter(QObject* watched, QEvent* event) {
  // Only mouse moves are reported; each watched widget maps to its own handler, and any other
  // object falls through.
  if (event->type() == QEvent::MouseMove) {
    ColorPalette& palette = form_.editor.palette;
    if (watched == foregroundSwatch_) run_([&palette] { palette.OnForegroundMouseMove(); });
    if (watched == backgroundSwatch_) run_([&palette] { palette.OnBackgroundMouseMove(); });
    if (watched == samplePanel_) run_([&palette] { palette.OnSampleMouseMove(); });
  }
  // Returns the base result rather than true, so the swatches still receive their moves and
  // presses.
  return QWidget::eventFilter(watched, event);
}

void PaletteBlock::Refresh() {
  const ColorPalette& palette = form_.editor.palette;
  wheel_->Show(palette.WheelImage());
  wheel_->setCursor(ToolCursor(palette.WheelCursor()));
  {
    // Scoped so only this setValue is silent; without it the bar would hand the core's own value
    // back to OnWheelBrightnessChange.
    const QSignalBlocker quiet(brightnessBar_);
    brightnessBar_->setValue(palette.WheelBrightness());
  }
  brightnessValue_->setText(QString::fromStdString(palette.WheelBrightnessText()));
  ShowColor(*samplePanel_, palette.SampleColor());
  samplePanel_->setCursor(ToolCursor(palette.SampleCursor()));
  crossPicture_->setVisible(palette.CrossVisible());
  foregroundSwatch_->SetColor(palette.ForegroundColor());
  foregroundSwatch_->setCursor(ToolCursor(palette.ForegroundCursor()));
  backgroundSwatch_->SetColor(palette.BackgroundColor());
  backgroundSwatch_->setCursor(ToolCursor(palette.BackgroundCursor()));
}

}  // namespace glintex::gui
