/*
 * Shows a Tftext model in a fixed-size modal dialog whose controls are all placed at absolute
 * coordinates. Every user action goes through Act, which runs the model handler under CallHandler
 * and then has Load copy the whole model back into the widgets. Load sets loading_ while it does
 * this, so the signals raised by its setters are dropped. The constructor registers the dialog
 * with QtUi under the ftext model's kind, and the destructor unregisters it. RunModal binds the
 * model for one showing; when exec returns, it closes a model that is still open and clears the
 * preview.
 */
#include "gui/TftextDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/CentreOnDesktop.h"
#include "gui/HandlerCall.h"
#include "gui/ImageConversion.h"
#include "gui/NamedWidget.h"
#include "gui/QtUi.h"
#include "gui/WindowTexts.h"
#include "picture/FontEngine.h"

namespace glintex::gui {

namespace {

// The preview panel pkolor: white, a single border, the picture koda and the
// label ltext where the model puts them (the label over the picture).
class TextPreviewPanel : public QWidget {
 public:
  // Two pixels wider and taller than the model's panel, leaving a one-pixel border on each side.
  explicit TextPreviewPanel(QWidget* parent) : QWidget(parent) {
    setFixedSize(Tftext::kPanelSize.width + 2, Tftext::kPanelSize.height + 2);
  }
  // Both pictures are converted once per Show, so paintEvent only draws cached images.
  void Show(const Tftext* model) {
    model_ = model;
    label_ = QImage();
    try {
      // If LabelPicture throws runtime_error, the label stays a null image and drawing it paints
      // nothing.
      if (model_) label_ = ToQImage(model_->LabelPicture());
    } catch (const std::runtime_error&) {
      // No font can draw the text: the panel shows the picture alone.
    }
    koda_ = model_ ? ToQImage(model_->koda) : QImage();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (model_ != nullptr) {
      // Clips to the inner area so pictures placed partly outside the panel can't cover the
      // border; every position is offset by 1 to step past the border.
      p.setClipRect(1, 1, Tftext::kPanelSize.width, Tftext::kPanelSize.height);
      p.drawImage(1 + model_->kodaPos.x, 1 + model_->kodaPos.y, koda_);
      // The label is drawn after koda, so it lies over the picture.
      p.drawImage(1 + model_->ltextPos.x, 1 + model_->ltextPos.y, label_);
      p.setClipping(false);
    }
    p.setPen(palette().color(QPalette::Dark));
    // The rectangle is adjusted by -1 so that the one-pixel frame falls on the widget's last row
    // and column rather than outside it.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  const Tftext* model_ = nullptr;
  QImage koda_;
  QImage label_;
};

// The colour strip kolorkoda: a press, a drag with the left button and a
// double click go to the model.
class ColorStrip : public QWidget {
 public:
  // Every mouse event goes to one callback together with its type; the strip keeps no state beyond
  // its image.
  ColorStrip(QWidget* parent, std::function<void(QMouseEvent&, QEvent::Type)> onMouse)
      : QWidget(parent), onMouse_(std::move(onMouse)) {
    // The colour-picker cursor.
    setCursor(Qt::CrossCursor);
  }
  void Show(const Bitmap& strip) {
    image_ = ToQImage(strip);
    // The widget takes the image's size, so event positions are pixels of the strip.
    setFixedSize(image_.size());
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }
  void mousePressEvent(QMouseEvent* e) override { onMouse_(*e, e->type()); }
  // Move events come only while a button is held, since mouse tracking is not turned on here.
  void mouseMoveEvent(QMouseEvent* e) override { onMouse_(*e, e->type()); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { onMouse_(*e, e->type()); }

 private:
  std::function<void(QMouseEvent&, QEvent::Type)> onMouse_;
  QImage image_;
};

// Each bar starts at Tftext::kPositionMin; its maximum comes from the model on each Load.
QSlider* PositionBar(QWidget* parent, const char* name, Qt::Orientation orientation) {
  auto* bar = Named(new QSlider(orientation, parent), name);
  bar->setFocusPolicy(Qt::StrongFocus);
  bar->setMinimum(Tftext::kPositionMin);
  bar->setTickPosition(QSlider::NoTicks);
  // The vertical bar has its minimum at the top, as y grows downward.
  if (orientation == Qt::Vertical) bar->setInvertedAppearance(true);
  return bar;
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

TftextDialog::TftextDialog(Tmainform& form, QtUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      ui_(ui) {
  setObjectName(QStringLiteral("Tftext"));
  setModal(true);
  // The size is fixed because every control below is placed by absolute coordinates inside this
  // area.
  setFixedSize(kClientWidth, kClientHeight);
  BuildControls();
  BindControls();
  ApplyLanguage();
  ui_.RegisterModal(form_.ftext.Kind(), *this);
}

TftextDialog::~TftextDialog() { ui_.UnregisterModal(form_.ftext.Kind()); }

void TftextDialog::BuildControls() {
  auto* g1 = Named(new QGroupBox(this), "g1");
  g1->setGeometry(8, 4, 505, 52);
  Edit_ = Named(new QLineEdit(g1), "Edit");
  Edit_->setGeometry(10, 20, 485, 24);

  auto* preview = new TextPreviewPanel(this);
  preview->setObjectName(QStringLiteral("pkolor"));
  preview->move(8, 64);
  pkolor_ = preview;
  tby_ = PositionBar(this, "tby", Qt::Vertical);
  // The vertical bar is exactly as tall as the preview panel, border included.
  tby_->setGeometry(333, 64, 24, Tftext::kPanelSize.height + 2);
  tbx_ = PositionBar(this, "tbx", Qt::Horizontal);
  tbx_->setGeometry(8, 264, Tftext::kPanelSize.width + 2, 24);

  Named(new QLabel(this), "edith")->setGeometry(8, 296, 70, 22);
  edith_ = ReadOnlyEdit(this, "edithValue");
  edith_->setGeometry(80, 294, 50, 24);
  Named(new QLabel(this), "editv")->setGeometry(150, 296, 60, 22);
  editv_ = ReadOnlyEdit(this, "editvValue");
  editv_->setGeometry(212, 294, 50, 24);

  auto* g2 = Named(new QGroupBox(this), "g2");
  g2->setGeometry(8, 326, 120, 52);
  SpeedButton2_ = Named(new QToolButton(g2), "SpeedButton2");
  SpeedButton2_->setText(QStringLiteral("\u2194"));
  SpeedButton2_->setGeometry(12, 20, 25, 25);
  SpeedButton3_ = Named(new QToolButton(g2), "SpeedButton3");
  SpeedButton3_->setText(QStringLiteral("\u2195"));
  SpeedButton3_->setGeometry(44, 20, 25, 25);
  g3_ = Named(new QCheckBox(this), "g3");
  g3_->setGeometry(140, 346, 190, 22);

  auto* g4 = Named(new QGroupBox(this), "g4");
  g4->setGeometry(366, 58, 147, 206);
  FontListBox1_ = Named(new QListWidget(g4), "FontListBox1");
  FontListBox1_->setGeometry(8, 20, 131, 178);
  try {
    // Installed families are listed once, when the dialog is built, not at each showing.
    for (const std::string& family : InstalledFontFamilies()) {
      FontListBox1_->addItem(QString::fromStdString(family));
    }
  } catch (const std::runtime_error&) {
    // No font service: the list stays empty and the text keeps its font.
  }

  Named(new QLabel(this), "g5")->setGeometry(366, 270, 147, 20);
  TrackBar1_ = Named(new QSlider(Qt::Horizontal, this), "TrackBar1");
  TrackBar1_->setRange(Tftext::kSizeMin, Tftext::kSizeMax);
  TrackBar1_->setTickPosition(QSlider::NoTicks);
  TrackBar1_->setGeometry(366, 290, 100, 24);
  editsize_ = ReadOnlyEdit(this, "editsize");
  editsize_->setGeometry(472, 290, 41, 24);

  Named(new QLabel(this), "g6")->setGeometry(366, 320, 147, 20);
  cbstyle_ = Named(new QComboBox(this), "cbstyle");
  // The order of this list gives the index that is sent to cbstyleChange and read back from
  // cbstyle: 0 Regular, 1 Italic, 2 Bold, 3 Bold Italic.
  cbstyle_->addItems({QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                      QStringLiteral("Bold Italic")});
  cbstyle_->setGeometry(366, 340, 147, 24);
  cbunderline_ = Named(new QCheckBox(this), "cbunderline");
  cbunderline_->setGeometry(366, 370, 147, 22);
  cbstrike_ = Named(new QCheckBox(this), "cbstrike");
  cbstrike_->setGeometry(366, 394, 147, 22);

  Named(new QLabel(this), "g7")->setGeometry(8, 386, 120, 20);
  auto* strip = new ColorStrip(this, [this](QMouseEvent& e, QEvent::Type type) {
    // Positions are cut to whole pixels of the strip.
    const int x = static_cast<int>(e.position().x());
    const int y = static_cast<int>(e.position().y());
    // The double click is tested first; the first press of the pair has already arrived as
    // MouseButtonPress.
    if (type == QEvent::MouseButtonDblClick) {
      Act([](Tftext& m) { m.kolorkodaDblClick(); });
    } else if (type == QEvent::MouseButtonPress) {
      Act([x, y](Tftext& m) { m.kolorkodaMouseDown(x, y); });
    } else {
      const bool left = (e.buttons() & Qt::LeftButton) != 0;
      Act([x, y, left](Tftext& m) { m.kolorkodaMouseMove(x, y, left); });
    }
  });
  strip->setObjectName(QStringLiteral("kolorkoda"));
  // The strip picture is taken once, from the main form's ftext model, when the dialog is built.
  strip->Show(form_.ftext.kolorkoda);
  strip->move(8, 408);
  kolorkoda_ = strip;
  SpeedButton1_ = Named(new QToolButton(this), "SpeedButton1");
  SpeedButton1_->setText(QStringLiteral("..."));
  SpeedButton1_->setGeometry(204, 413, 25, 25);

  bb1_ = Named(new QPushButton(this), "bb1");
  bb1_->setGeometry(336, 440, 85, 28);
  BB2_ = Named(new QPushButton(this), "BB2");
  BB2_->setGeometry(428, 440, 85, 28);
  BB2_->setDefault(true);
}

void TftextDialog::BindControls() {
  // textEdited fires only when the user types, so Load's setText never comes back here.
  connect(Edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Act([t = text.toStdString()](Tftext& m) { m.EditChange(t); });
  });
  // valueChanged also fires when Load sets ranges and values; loading_ drops those calls.
  connect(tbx_, &QSlider::valueChanged, this, [this](int v) {
    if (!loading_) Act([v](Tftext& m) { m.SetTbx(v); });
  });
  connect(tby_, &QSlider::valueChanged, this, [this](int v) {
    if (!loading_) Act([v](Tftext& m) { m.SetTby(v); });
  });
  // Entering a position bar, by the keyboard or a click, unchecks "Button Center".
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // Focus landing in any other widget is ignored; each entry into a bar calls exactly one of
    // tbxEnter or tbyEnter.
    if (now == tbx_) Act([](Tftext& m) { m.tbxEnter(); });
    if (now == tby_) Act([](Tftext& m) { m.tbyEnter(); });
  });
  connect(SpeedButton2_, &QToolButton::clicked, this,
          [this] { Act([](Tftext& m) { m.SpeedButton2Click(); }); });
  connect(SpeedButton3_, &QToolButton::clicked, this,
          [this] { Act([](Tftext& m) { m.SpeedButton3Click(); }); });
  connect(g3_, &QCheckBox::clicked, this, [this] { Act([](Tftext& m) { m.g3Click(); }); });
  // An empty family, as when the list has no current item, is skipped.
  connect(FontListBox1_, &QListWidget::currentTextChanged, this, [this](const QString& family) {
    if (!loading_ && !family.isEmpty()) {
      Act([f = family.toStdString()](Tftext& m) { m.FontListBox1Click(f); });
    }
  });
  connect(TrackBar1_, &QSlider::valueChanged, this, [this](int v) {
    if (!loading_) Act([v](Tftext& m) { m.SetTrackBar1(v); });
  });
  // activated fires only on a choice made by the user, not on Load's setCurrentIndex.
  connect(cbstyle_, &QComboBox::activated, this,
          [this](int index) { Act([index](Tftext& m) { m.cbstyleChange(index); }); });
  connect(cbunderline_, &QCheckBox::clicked, this,
          [this] { Act([](Tftext& m) { m.cbunderlineClick(); }); });
  connect(cbstrike_, &QCheckBox::clicked, this,
          [this] { Act([](Tftext& m) { m.cbstrikeClick(); }); });
  connect(SpeedButton1_, &QToolButton::clicked, this,
          [this] { Act([](Tftext& m) { m.SpeedButton1Click(); }); });
  connect(bb1_, &QPushButton::clicked, this, &TftextDialog::reject);
  connect(BB2_, &QPushButton::clicked, this, [this] {
    Act([](Tftext& m) { m.BB2Click(); });
    // The dialog closes only when BB2Click left the model closed; otherwise it stays up showing
    // the reloaded values.
    if (model_ && !model_->IsOpen()) accept();
  });
}

void TftextDialog::ApplyLanguage() { ApplyTexts(*this, "Tftext", form_.texts); }

// Handlers run only while a model is bound and never during Load, so their effects can't loop back
// through the widgets' signals. After every handler, the whole dialog is reloaded from the model,
// whatever the handler changed.
void TftextDialog::Act(const std::function<void(Tftext&)>& handler) {
  if (model_ == nullptr || loading_) return;
  CallHandler(ui_, [&] { handler(*model_); });
  Load();
}

void TftextDialog::Load() {
  if (model_ == nullptr) return;
  loading_ = true;
  const Tftext& m = *model_;
  // The text is set only when it differs, so the caret and selection in the edit survive the
  // reload while the user types.
  if (Edit_->text().toStdString() != m.Edit) Edit_->setText(QString::fromStdString(m.Edit));
  // The maxima are set before the values, so a new value above the old maximum isn't clamped.
  tbx_->setMaximum(m.tbxMax());
  tby_->setMaximum(m.tbyMax());
  tbx_->setValue(m.tbx());
  tby_->setValue(m.tby());
  edith_->setText(QString::fromStdString(m.edith));
  editv_->setText(QString::fromStdString(m.editv));
  g3_->setChecked(m.g3);
  // MatchFixedString compares without regard to case; if no item matches, the current item is left
  // as it was.
  const auto found = FontListBox1_->findItems(QString::fromStdString(m.ltextFont.name),
                                              Qt::MatchFixedString);
  if (!found.isEmpty()) FontListBox1_->setCurrentItem(found.front());
  TrackBar1_->setValue(m.TrackBar1());
  editsize_->setText(QString::fromStdString(m.editsize));
  cbstyle_->setCurrentIndex(m.cbstyle);
  cbunderline_->setChecked(m.cbunderline);
  cbstrike_->setChecked(m.cbstrike);
  // pkolor_ always holds the TextPreviewPanel made in BuildControls, which is what makes this cast
  // hold.
  static_cast<TextPreviewPanel*>(pkolor_)->Show(model_);
  loading_ = false;
}

void TftextDialog::RunModal(DialogModel& model) {
  // Registered for the Tftext kind only; the model is already prepared.
  model_ = &static_cast<Tftext&>(model);
  Load();
  CentreOnDesktop(*this);
  // The prepared model's focusEdit decides whether the caret starts in the text edit.
  if (model_->focusEdit) Edit_->setFocus(Qt::OtherFocusReason);
  exec();
  // However the window went away, an open model has not been accepted.
  if (model_->IsOpen()) model_->FormClose();
  // The panel's model pointer is cleared so it no longer refers to the model once the showing is
  // over.
  static_cast<TextPreviewPanel*>(pkolor_)->Show(nullptr);
  model_ = nullptr;
}

void TftextDialog::reject() {
  // Only a model that is still open is cancelled.
  if (model_ && model_->IsOpen()) model_->bb1Click();
  QDialog::reject();
}

void TftextDialog::closeEvent(QCloseEvent* event) {
  // Closing by the frame reaches FormClose only while the model is open.
  if (model_ && model_->IsOpen()) model_->FormClose();
  QDialog::closeEvent(event);
}

}  // namespace glintex::gui
