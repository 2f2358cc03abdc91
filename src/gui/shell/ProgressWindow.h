#pragma once
// The start-up window, later the progress window of long copies: a small
// always-on-top dialog, centred on the desktop, with one progress bar `progressBar`.
// Its caption is the language's "Loading..." on creation and on every
// activation.
#include <QDialog>

#include "lang/LanguageTexts.h"

class QProgressBar;

namespace glintex::gui {

class ProgressWindow : public QDialog {
  Q_OBJECT

 public:
  // `texts` must outlive the window or be replaced through UseTexts.
  explicit ProgressWindow(const LanguageTexts& texts, QWidget* parent = nullptr);

  // The texts in force from now on (the window appears before the main
  // window owns the program's texts).
  void UseTexts(const LanguageTexts& texts) { texts_ = &texts; }

  // Shows the window and returns only once it is on screen and painted.
  void ShowAndPaint();
  // A bar from 0 to `maximum`, at 0, shown at once.
  void Start(int maximum);
  void SetPosition(int position);

  QProgressBar* bar() const { return progressBar_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:

  const LanguageTexts* texts_;
  QProgressBar* progressBar_;
};

}  // namespace glintex::gui
