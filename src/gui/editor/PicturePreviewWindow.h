#pragma once
// The floating Preview window (PicturePreview): the panel picturePanel with the button at its
// real size, the bottom bar with "Stay On Top" and the full-screen button.
// It shows the main window's state (visible, colour, picture) and the core
// PicturePreview's (on top, centring); its events go to the core's handlers. The
// full-screen view belongs to it.
#include <QWidget>
#include <functional>

#include "app/MainForm.h"
#include "gui/port/HandlerCall.h"

class QCheckBox;
class QToolButton;

namespace glintex::gui {

class FullScreenView;
class QtUi;

class PicturePreviewWindow : public QWidget {
  Q_OBJECT

 public:
  PicturePreviewWindow(MainForm& form, HandlerRunner run, QWidget* parent);
  ~PicturePreviewWindow() override;

  void Refresh();
  // Its own texts and the Text dialog's.
  void ApplyLanguage();
  FullScreenView& fullScreen() const { return *fullScreenView_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ApplyStayOnTop();

  MainForm& form_;
  HandlerRunner run_;
  QWidget* picturePanel_;
  QCheckBox* stayOnTopCheck_;
  QToolButton* fullScreenButton_;
  FullScreenView* fullScreenView_;
  bool onTop_ = true;
};

// Creates the Text dialog (registered with `ui`) and the Preview window with
// its full-screen view; the main window calls it once and refreshes the
// returned Preview with itself.
PicturePreviewWindow* CreateTextAndPreviewWindows(MainForm& form, QtUi& ui, HandlerRunner run,
                                                  QWidget* mainWindow);

}  // namespace glintex::gui
