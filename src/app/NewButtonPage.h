#pragma once
// The new-button page: every control of the " New Button " group with its
// range and start value, the preview backdrop, the page's gradient component
// and the pictures the painter produces, plus every handler of the page.
// Each change repaints at once (Repaint); the painted picture is copied into the
// shared EditedPicture and into the PNG image that Save as Template writes.
// Invariant: the width and height held are always paintable (1..200, 1..150);
// a smaller value typed into a size box is refused and the last good size kept.
#include <optional>
#include <string>

#include "app/NewButtonPageContext.h"
#include "generator/Gradient.h"
#include "generator/GradientStyle.h"
#include "generator/PaintButton.h"
#include "lang/LanguageTexts.h"
#include "picture/Bitmap.h"
#include "picture/Color.h"
#include "project/Settings.h"

namespace glintex {

class NewButtonPage {
 public:
  static constexpr int kDefaultWidth = 100;
  static constexpr int kDefaultHeight = 25;
  static constexpr Color kDefaultBegin = 0xFFFFFF;
  static constexpr Color kDefaultEnd = 0xC08000;
  static constexpr Color kDefaultBorder = 0xC08000;

  // `editedPicture` is the workshop's picture at real size, shared with the
  // editor; it must outlive the page.
  explicit NewButtonPage(Bitmap& editedPicture);

  // Texts of the two limit warnings; the language files replace them.
  std::string maxWidthMessage = "Max button width is 200 pixels";
  std::string maxHeightMessage = "Max button height is 150 pixels";
  // Reads the two warnings from section Messages of the texts in force.
  void ApplyTexts(const LanguageTexts& texts);

  // Control values as the page shows them.
  int Width() const { return settings_.width; }
  int Height() const { return settings_.height; }
  Color BackgroundColor() const { return settings_.background; }
  Color BeginColor() const { return settings_.begin; }
  Color EndColor() const { return settings_.end; }
  Color BorderColor() const { return settings_.borderColor; }
  // The entry of the Style list chosen last; none before the first choice.
  std::optional<int> StyleIndex() const { return settings_.styleIndex; }
  // The entry the Style box shows: the one chosen last, else the style in use.
  int ShownStyleIndex() const {
    return settings_.styleIndex.value_or(GradientStyleIndex(gradient_.Style()));
  }
  bool Reverse() const { return settings_.reverse; }
  bool Antialias() const { return settings_.antialias; }
  int Shift() const { return settings_.shift; }
  bool Border() const { return border_; }
  int BorderWidth() const { return settings_.borderWidth; }
  int CornerX() const { return settings_.cornerX; }
  int CornerY() const { return settings_.cornerY; }
  // The "Border color" label and swatch are enabled only while Border is checked.
  bool BorderColorEnabled() const { return border_; }
  // Backdrop of the preview (BackdropColor); not part of the picture.
  Color BackdropColor() const { return backdrop_; }

  // What the painter is given on the next repaint.
  const PaintButtonSettings& PainterSettings() const { return settings_; }
  const Gradient& PainterGradient() const { return gradient_; }
  // The settings the picture was painted with, its style entry filled in:
  // the design a template saved from this page keeps.
  PaintButtonSettings Design() const {
    PaintButtonSettings design = settings_;
    design.styleIndex = GradientStyleIndex(gradient_.Style());
    return design;
  }

  // Outputs of the last repaint: the preview picture, the shared
  // EditedPicture and the picture Save as Template writes (a copy marked
  // transparent, its colour taken from the bottom-left pixel until Save as
  // Template fixes one).
  const Bitmap& Picture() const { return picture_; }
  const Bitmap& EditedPicture() const { return editedPicture_; }
  const Bitmap& TransparentPicture() const { return transparentPicture_; }

  // Repaints from the control values and replaces the outputs.
  void Repaint();

  // A value typed into a size box: above the limit warns once, then the box
  // is set to the limit, which repaints; below 1 is refused without a repaint.
  void OnWidthChange(const NewButtonPageContext& context, int value);
  void OnHeightChange(const NewButtonPageContext& context, int value);

  void OnReverseClicked(bool checked);
  void OnAntialiasClicked(bool checked);
  // Border checked: width 1 and the colour swatch enabled; unchecked: width 0
  // and the swatch disabled. Repaints.
  void OnBorderClicked(bool checked);

  // An entry of the Style list is chosen (the box offers only its entries):
  // it shows and it repaints. An index outside the list is ignored.
  void OnStyleChosen(int index);

  // The three track bars share one handler; each setter takes the position
  // (kept within the bar's range) and runs it.
  void SetShift(int position);
  void SetCornerX(int position);
  void SetCornerY(int position);
  void OnSliderChange() { Repaint(); }

  // The hidden border-width box (0..50).
  void SetBorderWidth(int width);
  void OnBorderWidthChange() { Repaint(); }
  void OnBorderWidthClicked() { Repaint(); }

  // Colour swatches: the shared colour dialog; OK takes its colour. The page
  // repaints either way. The border swatch does nothing while disabled.
  void OnBeginColorMouseDown(const NewButtonPageContext& context);
  void OnEndColorMouseDown(const NewButtonPageContext& context);
  void OnBorderColorMouseDown(const NewButtonPageContext& context);
  void OnBackgroundColorMouseDown(const NewButtonPageContext& context);
  // The small button on the preview: the colour dialog; OK sets the backdrop.
  // Nothing repaints.
  void OnBackdropColorClicked(const NewButtonPageContext& context);

  // The values kept in the settings file: read at start (a size below 1,
  // which nothing can be painted at, falls back to the start value; the
  // Border box always starts unchecked) and written at a normal close.
  // Nothing repaints.
  void ReadFromSettings(const Settings& settings);
  void WriteToSettings(Settings& settings) const;

 private:
  void SetSize(const NewButtonPageContext& context, int value, int limit,
               const std::string& warning, int& field);
  void ChooseSwatchColor(const NewButtonPageContext& context, Color& swatch);

  PaintButtonSettings settings_;
  bool border_ = false;
  Color backdrop_ = 0xFFFFFF;
  Gradient gradient_;
  PaintButtonScratch scratch_;  // the corner mask and the intermediate canvas intermediatePicture
  Bitmap picture_;
  Bitmap transparentPicture_;
  Bitmap& editedPicture_;
};

}  // namespace glintex
