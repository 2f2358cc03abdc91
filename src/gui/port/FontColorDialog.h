#pragma once
// The font dialog of the caption fonts: Qt's font dialog (face, style, size,
// underline and strike-out) with the font's colour beside it, since a
// caption font carries its colour. OK accepts all of it, Cancel none.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include "lang/LanguageTexts.h"

class QFontDialog;
class QPushButton;

namespace glintex::gui {

class FontColorDialog : public QDialog {
  Q_OBJECT

 public:
  // Its title, label and the colour dialog's title come from `texts`.
  FontColorDialog(const QFont& font, const QColor& color, const LanguageTexts& texts,
                  QWidget* parent = nullptr);

  QFont currentFont() const;
  void setCurrentFont(const QFont& font);
  QColor currentColor() const { return color_; }
  void setCurrentColor(const QColor& color);

  // The embedded font chooser and the colour button (the button opens the
  // colour dialog).
  QFontDialog* fontChooser() const { return fonts_; }
  QPushButton* colorButton() const { return colorButton_; }

 private:
  void ChooseColor();

  QFontDialog* fonts_ = nullptr;
  QPushButton* colorButton_ = nullptr;
  QColor color_;
  QString colorTitle_;
};

}  // namespace glintex::gui
