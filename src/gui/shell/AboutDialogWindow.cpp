/*
 * Builds the about box in its constructor: a painted product mark, the version line, a read-only
 * credits box, a link label and a centred OK button, stacked in one vertical layout. The texts
 * come from the language table through ApplyLanguage, which can be run again to switch language.
 * Each showing centres the box on the desktop.
 */
#include "gui/shell/AboutDialogWindow.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/port/CentreOnDesktop.h"
#include "gui/port/WindowTexts.h"
#include "gui/shell/ProductMark.h"
#include "gui/port/TitleRoom.h"

namespace glintex::gui {

namespace {

constexpr int kWidth = 418;
constexpr int kHeight = 336;
constexpr int kMarkSide = 112;

// The mark is painted once into a white square kMarkSide pixels wide.
QPixmap MarkPicture() {
  QPixmap picture(kMarkSide, kMarkSide);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  PaintProductMark(painter, QRectF(0, 0, kMarkSide, kMarkSide));
  return picture;
}

QLabel* LinkLabel(QWidget* parent) {
  const QString address = QString::fromLatin1(AboutDialogWindow::kMakerAddress);
  auto* link = new QLabel(parent);
  link->setObjectName(QStringLiteral("linkLabel"));
  // The address is HTML-escaped before it goes into the rich-text link; a click hands it to the
  // system's URL handler.
  link->setTextFormat(Qt::RichText);
  link->setText(QStringLiteral("<a href=\"%1\" style=\"color:#000080; text-decoration:underline;\">"
                               "%1</a>")
                    .arg(address.toHtmlEscaped()));
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  link->setCursor(Qt::PointingHandCursor);
  link->setAlignment(Qt::AlignCenter);
  QObject::connect(link, &QLabel::linkActivated,
                   [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
  return link;
}

}  // namespace

AboutDialogWindow::AboutDialogWindow(const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      texts_(texts) {
  setObjectName(QStringLiteral("AboutDialog"));
  setFixedSize(kWidth, kHeight);
  // Base is made white too, so the credits box matches the window's background.
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::Base, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("picture"));
  picture->setPixmap(MarkPicture());
  picture->setAlignment(Qt::AlignCenter);

  auto* version = new QLabel(this);
  version->setObjectName(QStringLiteral("versionLabel"));
  version->setAlignment(Qt::AlignCenter);
  QFont bold = version->font();
  bold.setBold(true);
  version->setFont(bold);

  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName(QStringLiteral("creditsText"));
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  // Without focus the credits box never takes Enter, which stays with the default OK button.
  memo->setFocusPolicy(Qt::NoFocus);

  auto* ok = new QPushButton(this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  ok->setMinimumWidth(90);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->addWidget(picture);
  layout->addWidget(version);
  // Stretch 1 gives all spare height to the credits box.
  layout->addWidget(memo, 1);
  layout->addWidget(LinkLabel(this));
  layout->addSpacing(6);
  layout->addLayout(buttons);

  ApplyLanguage();
  // Needs the vertical layout built above; without it KeepTitleWhole leaves the window alone.
  KeepTitleWhole(*this);
}

void AboutDialogWindow::ApplyLanguage() { ApplyTexts(*this, "AboutDialog", texts_); }

void AboutDialogWindow::showEvent(QShowEvent* event) {
  // Centred before each showing, ahead of Qt's own handling.
  CentreOnDesktop(*this);
  QDialog::showEvent(event);
}

}  // namespace glintex::gui
