#pragma once
// The application's hint event: some controls carry a numeric code in the
// dynamic property "hint" (never shown as a tip). Watching every enter and
// leave in the application, the tracker reports the hint of the widget under
// the mouse whenever it changes; a widget without a hint has its nearest
// ancestor's.
#include <QObject>
#include <QString>

class QWidget;

namespace glintex::gui {

class HintTracker : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kProperty = "hint";

  // Installs itself on the application.
  explicit HintTracker(QObject* parent = nullptr);
  ~HintTracker() override;

  static void SetHint(QWidget& widget, const char* code);
  static QString HintOf(const QWidget* widget);
  QString Current() const { return current_; }

 signals:
  void hintChanged(const QString& hint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Update();

  QString current_;
};

}  // namespace glintex::gui
