/*
 * Builds the palette block's widgets at fixed positions and sends each user action on them to the
 * core's palette through the runner the window passed in. Mouse phases on the colour wheel, moves
 * of the brightness bar, presses on the two colour panels and pointer moves over the panels each
 * become one call on form.editor.palette. Refresh() pulls every shown value, colour and cursor
 * back from that palette. Between refreshes the widgets show only what the last Refresh() wrote.
 */
#include "gui/PaletteBlock.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <utility>

#include "gui/BitmapView.h"
#include "gui/ColorSwatch.h"
#include "gui/HintTracker.h"
#include "gui/ImageConversion.h"
#include "gui/ToolCursors.h"

namespace glintex::gui {

namespace {

constexpr QSize kPanelSize(56, 33);

// The cross picture: a grey field crossed by two dark diagonals.
QPixmap CrossPicture(QSize size) {
  QPixmap picture(size);
  picture.fill(QColor(0xC8, 0xC8, 0xC8));
  QPainter p(&picture);
  p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
  // Each line runs corner to corner of the given size; for the 54 by 31 label inside the sample
  // panel, the first goes from (0,0) to (53,30).
  p.drawLine(0, 0, size.width() - 1, size.height() - 1);
  p.drawLine(0, size.height() - 1, size.width() - 1, 0);
  return picture;
}

// Left falls through to the palette's Left button after the switch, and so does any value outside
// the three named ones.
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
  // Returns before setPalette when the panel already shows the colour, so a Refresh() that changes
  // nothing does not reset the palette on every pass.
  if (colors.color(QPalette::Window) == ToQColor(color)) return;
  colors.setColor(QPalette::Window, ToQColor(color));
  panel.setPalette(colors);
}

}  // namespace

PaletteBlock::PaletteBlock(Tmainform& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent), form_(form), run_(std::move(run)) {
  setObjectName(QStringLiteral("paletteblock"));
  setFixedSize(kWidth, kHeight);
  ColorPalette& palette = form_.editor.palette;

  ImagePAL_ = new BitmapView(
      "ImagePAL",
      [this, &palette](BitmapView::Phase phase, const CanvasMouse& mouse) {
        run_([&palette, phase, mouse] {
          // Down passes the button and the position, Move only the position, and Up neither.
          switch (phase) {
            case BitmapView::Phase::Down:
              palette.ImagePALMouseDown(PaletteButton(mouse.button), mouse.x, mouse.y);
              break;
            case BitmapView::Phase::Move:
              palette.ImagePALMouseMove(mouse.x, mouse.y);
              break;
            case BitmapView::Phase::Up:
              palette.ImagePALMouseUp();
              break;
          }
        });
      },
      this);
  ImagePAL_->move(39, 4);
  HintTracker::SetHint(*ImagePAL_, kHintPalette);

  auto* l37 = new QLabel(this);
  l37->setObjectName(QStringLiteral("l37"));
  l37->setGeometry(8, 146, 130, 18);
  LTISk5_ = new QLabel(this);
  LTISk5_->setObjectName(QStringLiteral("LTISk5"));
  LTISk5_->setGeometry(140, 146, 64, 18);
  LTISk5_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  scbsvetlost_ = new QScrollBar(Qt::Horizontal, this);
  scbsvetlost_->setObjectName(QStringLiteral("scbsvetlost"));
  scbsvetlost_->setRange(0, ColorPalette::kMaxBrightness);
  scbsvetlost_->setGeometry(8, 168, 196, 17);
  // Refresh() sets this bar with its signals blocked, so only moves made by the user reach
  // scbsvetlostChange.
  connect(scbsvetlost_, &QScrollBar::valueChanged, this, [this, &palette](int value) {
    run_([&palette, value] { palette.scbsvetlostChange(value); });
  });

  PanelRGB_ = new QFrame(this);
  PanelRGB_->setObjectName(QStringLiteral("PanelRGB"));
  PanelRGB_->setFrameShape(QFrame::Box);
  PanelRGB_->setAutoFillBackground(true);
  PanelRGB_->setGeometry(QRect(QPoint(10, 199), kPanelSize));
  imgNislike_ = new QLabel(PanelRGB_);
  imgNislike_->setObjectName(QStringLiteral("imgNislike"));
  imgNislike_->setGeometry(1, 1, kPanelSize.width() - 2, kPanelSize.height() - 2);
  // The cross is drawn once, at the label's size, which is two pixels smaller each way than the
  // panel so the one-pixel box frame stays visible; Refresh() only shows or hides it.
  imgNislike_->setPixmap(CrossPicture(imgNislike_->size()));

  // The foreground panel lies over the background one's upper left.
  pObarva_ = new ColorSwatch("pObarva", this);
  pObarva_->setGeometry(QRect(QPoint(121, 224), kPanelSize));
  // pTbarva is created after pObarva, so as the later sibling it is stacked on top where the two
  // overlap, at x 121..139 and y 224..240.
  pTbarva_ = new ColorSwatch("pTbarva", this);
  pTbarva_->setGeometry(QRect(QPoint(84, 208), kPanelSize));
  for (ColorSwatch* panel : {pTbarva_, pObarva_}) panel->setFixedSize(kPanelSize);
  connect(pTbarva_, &ColorSwatch::pressed, this, [this, &palette] {
    run_([this, &palette] { palette.pTbarvaClick(form_.ui(), form_.settings.ColorDialog); });
  });
  connect(pObarva_, &ColorSwatch::pressed, this, [this, &palette] {
    run_([this, &palette] { palette.pObarvaClick(form_.ui(), form_.settings.ColorDialog); });
  });
  for (QWidget* panel : std::initializer_list<QWidget*>{pTbarva_, pObarva_, PanelRGB_}) {
    // Mouse tracking makes MouseMove arrive while no button is held, so the hover handlers run as
    // the pointer merely passes over a panel.
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
  }
  imgNislike_->setMouseTracking(true);
  // Mouse events pass through the cross to PanelRGB beneath it, so the filter on PanelRGB still
  // sees moves over the whole sample.
  imgNislike_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool PaletteBlock::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    ColorPalette& palette = form_.editor.palette;
    if (watched == pTbarva_) run_([&palette] { palette.pTbarvaMouseMove(); });
    if (watched == pObarva_) run_([&palette] { palette.pObarvaMouseMove(); });
    if (watched == PanelRGB_) run_([&palette] { palette.PanelRGBMouseMove(); });
  }
  // The event is passed on rather than consumed, so the swatches and the sample still get their
  // own mouse handling.
  return QWidget::eventFilter(watched, event);
}

void PaletteBlock::Refresh() {
  const ColorPalette& palette = form_.editor.palette;
  ImagePAL_->Show(palette.ImagePAL());
  ImagePAL_->setCursor(ToolCursor(palette.ImagePALCursor()));
  {
    // Blocking the bar's signals keeps this setValue from firing valueChanged and sending the
    // core's own value back to scbsvetlostChange.
    const QSignalBlocker quiet(scbsvetlost_);
    scbsvetlost_->setValue(palette.scbsvetlost());
  }
  LTISk5_->setText(QString::fromStdString(palette.LTISk5()));
  ShowColor(*PanelRGB_, palette.PanelRGB());
  PanelRGB_->setCursor(ToolCursor(palette.PanelRGBCursor()));
  imgNislike_->setVisible(palette.imgNislikeVisible());
  pTbarva_->SetColor(palette.pTbarva());
  pTbarva_->setCursor(ToolCursor(palette.pTbarvaCursor()));
  pObarva_->SetColor(palette.pObarva());
  pObarva_->setCursor(ToolCursor(palette.pObarvaCursor()));
}

}  // namespace glintex::gui
