/*
 * Builds the new-button page: the settings group on the left and, on the right, a sunken backdrop
 * holding the core's painted picture with a colour button in its corner. The constructor measures
 * where the settings group's frame starts so that the backdrop starts at the same height, then
 * lays out both parts and calls Refresh. Refresh takes the backdrop colour and the picture from
 * form_.newButton and has the settings group show the core's values. The colour button's click
 * goes through run_ to the core.
 */
#include "gui/newbutton/NewButtonPageView.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/newbutton/NewButtonSettings.h"
#include "gui/port/HandlerCall.h"
#include "gui/port/ImageConversion.h"
#include "gui/widgets/Glyphs.h"

namespace glintex::gui {

namespace {
constexpr int kColorButton = 20;
constexpr int kCornerInset = 2;
}  // namespace

NewButtonPageView::NewButtonPageView(MainForm& form, HandlerRunner run, QWidget* parent)
    : QWidget(parent), form_(form), run_(run), settings_(new NewButtonSettings(form, run, this)) {
  setObjectName(QStringLiteral("newButtonPage"));

  // The backdrop's top lines up with the frame of the group beside it,
  // which is drawn just below the group's title.
  QStyleOptionGroupBox title;
  title.initFrom(settings_);
  title.rect = settings_->rect();
  // A non-empty title makes the style reserve a label line. The label's bottom plus 2 is taken as
  // the group frame's top, and that becomes the preview's top margin.
  title.text = QStringLiteral("X");
  title.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const int frameTop =
      style()
          ->subControlRect(QStyle::CC_GroupBox, &title, QStyle::SC_GroupBoxLabel, settings_)
          .bottom() +
      2;
  auto* preview = new QVBoxLayout;
  preview->setContentsMargins(0, frameTop, 0, 0);
  preview->addWidget(Preview());

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(10);
  layout->addWidget(settings_);
  // Stretch 1 gives the preview all spare width, while the settings group keeps its own size.
  layout->addLayout(preview, 1);
  // This call must come last, because Refresh dereferences backdrop_ and picture_, which Preview()
  // has just created.
  Refresh();
}

QWidget* NewButtonPageView::Preview() {
  backdrop_ = new QFrame(this);
  backdrop_->setObjectName(QStringLiteral("backdrop"));
  backdrop_->setFrameShape(QFrame::StyledPanel);
  backdrop_->setFrameShadow(QFrame::Sunken);
  // Without auto-fill the frame would not paint the Window colour that Refresh puts into its
  // palette.
  backdrop_->setAutoFillBackground(true);

  picture_ = new QLabel(backdrop_);
  picture_->setObjectName(QStringLiteral("picture"));
  auto* color = new QToolButton(backdrop_);
  color->setObjectName(QStringLiteral("backdropColorButton"));
  color->setIcon(ColorGlyph());
  color->setAutoRaise(true);
  color->setFixedSize(kColorButton, kColorButton);
  connect(color, &QToolButton::clicked, this, [this] {
    run_([this] { form_.newButton.OnBackdropColorClicked(form_.NewButtonContext()); });
  });

  auto* grid = new QGridLayout(backdrop_);
  grid->setContentsMargins(kCornerInset, kCornerInset, kCornerInset, kCornerInset);
  grid->addWidget(picture_, 0, 0, Qt::AlignCenter);
  // Both widgets share cell 0,0 and only their alignments separate them. The cell is inset by
  // kCornerInset on every side, so the button sits 2 pixels in from the bottom-right corner.
  grid->addWidget(color, 0, 0, Qt::AlignRight | Qt::AlignBottom);
  return backdrop_;
}

void NewButtonPageView::Refresh() {
  const glintex::NewButtonPage& page = form_.newButton;
  settings_->Refresh();
  QPalette backdrop = backdrop_->palette();
  backdrop.setColor(QPalette::Window, ToQColor(page.BackdropColor()));
  backdrop_->setPalette(backdrop);
  // With an empty core picture the label is cleared rather than given an empty pixmap.
  if (page.Picture().Empty()) {
    picture_->clear();
  } else {
    picture_->setPixmap(QPixmap::fromImage(ToQImage(page.Picture())));
  }
  // The label shrinks or grows to the picture's own size, so the centred alignment places the
  // picture itself.
  picture_->adjustSize();
}

}  // namespace glintex::gui
