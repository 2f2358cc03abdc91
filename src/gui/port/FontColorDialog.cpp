/*
 * Joins an embedded QFontDialog, a colour row and OK/Cancel buttons into one dialog. The font
 * lives in the embedded chooser and is read back through it. The colour is held in color_ and
 * shown as a filled icon on colorButton_, whose click opens Qt's colour dialog through
 * ChooseColor. ApplyTexts runs last, once every named child exists.
 */
#include "gui/port/FontColorDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/port/WindowTexts.h"

namespace glintex::gui {

namespace {

constexpr int kSwatchWidth = 40;
constexpr int kSwatchHeight = 16;

}  // namespace

FontColorDialog::FontColorDialog(const QFont& font, const QColor& color,
                                 const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent),
      colorTitle_(QString::fromStdString(texts.Text("Font", "ColorTitle"))) {
  setObjectName(QStringLiteral("FontColorDialog"));

  // Qt's own chooser, shown as a part of this dialog without its buttons.
  fonts_ = new QFontDialog(font, this);
  fonts_->setObjectName(QStringLiteral("fontChooser"));
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  // The Qt::Widget flag makes the font dialog a child widget inside this layout rather than a
  // separate window.
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setCurrentFont(font);
  // Return and Escape reach the embedded dialog first, which would close
  // only itself: they close the whole dialog, as OK and Cancel.
  connect(fonts_, &QDialog::accepted, this, &QDialog::accept);
  connect(fonts_, &QDialog::rejected, this, &QDialog::reject);

  auto* colorLabel = new QLabel(this);
  colorLabel->setObjectName(QStringLiteral("colorLabel"));
  colorButton_ = new QPushButton(this);
  colorButton_->setObjectName(QStringLiteral("colorButton"));
  // The icon size matches the swatch pixmap, so the colour is shown unscaled.
  colorButton_->setIconSize(QSize(kSwatchWidth, kSwatchHeight));
  // As the label's buddy, the button takes focus through the label's mnemonic.
  colorLabel->setBuddy(colorButton_);
  connect(colorButton_, &QPushButton::clicked, this, [this] { ChooseColor(); });
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(colorLabel);
  colorRow->addWidget(colorButton_);
  colorRow->addStretch(1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  // Stretch 1 gives all extra height to the font chooser.
  layout->addWidget(fonts_, 1);
  layout->addLayout(colorRow);
  layout->addWidget(buttons);
  // This must follow the button's creation, because setCurrentColor sets the button's icon.
  setCurrentColor(color);
  ApplyTexts(*this, "FontColorDialog", texts);
}

QFont FontColorDialog::currentFont() const { return fonts_->currentFont(); }

void FontColorDialog::setCurrentFont(const QFont& font) { fonts_->setCurrentFont(font); }

void FontColorDialog::setCurrentColor(const QColor& color) {
  color_ = color;
  QPixmap swatch(kSwatchWidth, kSwatchHeight);
  swatch.fill(color);
  colorButton_->setIcon(QIcon(swatch));
  // For example, QColor(255, 128, 0) gives "#ff8000", shown as "#FF8000".
  colorButton_->setToolTip(color.name(QColor::HexRgb).toUpper());
}

void FontColorDialog::ChooseColor() {
  const QColor chosen = QColorDialog::getColor(color_, this, colorTitle_);
  // getColor returns an invalid colour when the user cancels, and then the previous colour stays.
  if (chosen.isValid()) setCurrentColor(chosen);
}

}  // namespace glintex::gui
