/*
 * Builds the fixed-size modal text dialog from absolutely placed widgets: the text box, a preview
 * panel flanked by position bars and number boxes, centring controls, a font list, size, style and
 * effect controls, a colour strip, and Cancel and OK. Every widget event goes through Act, which
 * skips when no model is bound or while Load is running, runs the handler through CallHandler, and
 * then calls Load, which rewrites every widget from the model. Load marks itself with loading_
 * rather than blocking signals, so value signals raised by its setters are ignored. RunModal binds
 * the model, loads, centres and runs exec(), then closes a model that is still open and unbinds.
 * The constructor registers the window for the dialog's kind; the destructor unregisters it.
 */
#include "gui/editor/dialogs/TextDialogWindow.h"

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

#include "gui/port/CentreOnDesktop.h"
#include "gui/port/HandlerCall.h"
#include "gui/port/ImageConversion.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/port/WindowTexts.h"
#include "picture/FontEngine.h"

namespace glintex::gui {

namespace {

// The preview panel (previewPanel): white, a single border, and the picture
// with the text as OK will draw it where the model puts it.
class TextPreviewPanel : public QWidget {
 public:
  // The panel is the model's panel size plus a 1-pixel border on each side.
  explicit TextPreviewPanel(QWidget* parent) : QWidget(parent) {
    setFixedSize(TextDialog::kPanelSize.width + 2, TextDialog::kPanelSize.height + 2);
  }
  // A null model clears the picture; otherwise the preview is rendered again on every call.
  void Show(const TextDialog* model) {
    model_ = model;
    picture_ = QImage();
    if (model_ != nullptr) {
      try {
        picture_ = ToQImage(model_->PreviewPicture());
      } catch (const std::runtime_error&) {
        // No font can draw the text: the panel shows the picture alone.
        picture_ = ToQImage(model_->buttonPicture);
      }
    }
    update();
  }

 protected:
  // Paint order is white background, then the clipped picture, then the border, so the border
  // always stays on top.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (model_ != nullptr) {
      // Clipping to the inside keeps a picture placed partly outside the panel off the border.
      p.setClipRect(1, 1, TextDialog::kPanelSize.width, TextDialog::kPanelSize.height);
      p.drawImage(1 + model_->buttonPicturePos.x, 1 + model_->buttonPicturePos.y, picture_);
      p.setClipping(false);
    }
    p.setPen(palette().color(QPalette::Dark));
    // Shrunk by one pixel, because a 1-pixel rectangle outline extends one pixel right of and
    // below the given rectangle.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  const TextDialog* model_ = nullptr;
  QImage picture_;
};

// The colour strip colorStrip: a press, a drag with the left button and a
// double click go to the model.
class ColorStrip : public QWidget {
 public:
  // onMouse receives every press, move and double click together with its event type.
  ColorStrip(QWidget* parent, std::function<void(QMouseEvent&, QEvent::Type)> onMouse)
      : QWidget(parent), onMouse_(std::move(onMouse)) {
    // The colour-picker cursor.
    setCursor(Qt::CrossCursor);
  }
  // The widget takes the strip image's exact size.
  void Show(const Bitmap& strip) {
    image_ = ToQImage(strip);
    setFixedSize(image_.size());
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }
  void mousePressEvent(QMouseEvent* e) override { onMouse_(*e, e->type()); }
  // Without mouse tracking, Qt delivers moves only while a button is held.
  void mouseMoveEvent(QMouseEvent* e) override { onMouse_(*e, e->type()); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { onMouse_(*e, e->type()); }

 private:
  std::function<void(QMouseEvent&, QEvent::Type)> onMouse_;
  QImage image_;
};

// Only the minimum is set here; Load sets the maximum from the model before each value.
QSlider* PositionBar(QWidget* parent, const char* name, Qt::Orientation orientation) {
  auto* bar = Named(new QSlider(orientation, parent), name);
  // StrongFocus lets both Tab and a click give the bar focus, which the focusChanged handler
  // treats as entering the bar.
  bar->setFocusPolicy(Qt::StrongFocus);
  bar->setMinimum(TextDialog::kPositionMin);
  bar->setTickPosition(QSlider::NoTicks);
  // The vertical bar has its minimum at the top, as y grows downward.
  if (orientation == Qt::Vertical) bar->setInvertedAppearance(true);
  return bar;
}

// A box the user types a whole number into; the model reads and settles it.
QLineEdit* NumberEdit(QWidget* parent, const char* name) {
  // The number-only hint is only advice to input methods; the model still has to parse whatever
  // was typed.
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  return edit;
}

// Writes only when the text differs, so when the model echoes what the user just typed the caret
// and selection stay where they are.
void ShowText(QLineEdit& edit, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (edit.text() != shown) edit.setText(shown);
}

}  // namespace

// Widgets are built, then wired, then given their texts; the window is then registered as the
// modal for the text dialog's kind.
TextDialogWindow::TextDialogWindow(MainForm& form, QtUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      ui_(ui) {
  setObjectName(QStringLiteral("TextDialog"));
  setModal(true);
  // Fixed size, since every child below is placed at absolute pixel coordinates within it.
  setFixedSize(kClientWidth, kClientHeight);
  BuildControls();
  BindControls();
  ApplyLanguage();
  ui_.RegisterModal(form_.textDialog.Kind(), *this);
}

// Removes the registration made in the constructor.
TextDialogWindow::~TextDialogWindow() { ui_.UnregisterModal(form_.textDialog.Kind()); }

void TextDialogWindow::BuildControls() {
  auto* textGroup = Named(new QGroupBox(this), "textGroup");
  textGroup->setGeometry(8, 4, 505, 52);
  textEdit_ = Named(new QLineEdit(textGroup), "textEdit");
  textEdit_->setGeometry(10, 20, 485, 24);

  auto* preview = new TextPreviewPanel(this);
  preview->setObjectName(QStringLiteral("previewPanel"));
  preview->move(8, 64);
  previewPanel_ = preview;
  verticalBar_ = PositionBar(this, "verticalBar", Qt::Vertical);
  verticalBar_->setGeometry(333, 64, 24, TextDialog::kPanelSize.height + 2);
  horizontalBar_ = PositionBar(this, "horizontalBar", Qt::Horizontal);
  horizontalBar_->setGeometry(8, 264, TextDialog::kPanelSize.width + 2, 24);

  Named(new QLabel(this), "horizontalLabel")->setGeometry(8, 296, 70, 22);
  horizontalEdit_ = NumberEdit(this, "horizontalEdit");
  horizontalEdit_->setGeometry(80, 294, 50, 24);
  Named(new QLabel(this), "verticalLabel")->setGeometry(150, 296, 60, 22);
  verticalEdit_ = NumberEdit(this, "verticalEdit");
  verticalEdit_->setGeometry(212, 294, 50, 24);

  auto* positionGroup = Named(new QGroupBox(this), "positionGroup");
  positionGroup->setGeometry(8, 326, 120, 52);
  centreHorizontallyButton_ = Named(new QToolButton(positionGroup), "centreHorizontallyButton");
  // Arrow glyphs stand in for text on the two centring buttons.
  centreHorizontallyButton_->setText(QStringLiteral("\u2194"));
  centreHorizontallyButton_->setGeometry(12, 20, 25, 25);
  centreVerticallyButton_ = Named(new QToolButton(positionGroup), "centreVerticallyButton");
  centreVerticallyButton_->setText(QStringLiteral("\u2195"));
  centreVerticallyButton_->setGeometry(44, 20, 25, 25);
  buttonCenterCheck_ = Named(new QCheckBox(this), "buttonCenterCheck");
  buttonCenterCheck_->setGeometry(140, 346, 190, 22);

  auto* fontGroup = Named(new QGroupBox(this), "fontGroup");
  fontGroup->setGeometry(366, 58, 147, 206);
  fontList_ = Named(new QListWidget(fontGroup), "fontList");
  fontList_->setGeometry(8, 20, 131, 178);
  // The font lookup may throw std::runtime_error; the list is then left empty.
  try {
    for (const std::string& family : InstalledFontFamilies()) {
      fontList_->addItem(QString::fromStdString(family));
    }
  } catch (const std::runtime_error&) {
    // No font service: the list stays empty and the text keeps its font.
  }

  Named(new QLabel(this), "sizeLabel")->setGeometry(366, 270, 147, 20);
  sizeBar_ = Named(new QSlider(Qt::Horizontal, this), "sizeBar");
  // The bar's range comes from the model's size constants, so SetFontSize only ever receives a
  // value in that range.
  sizeBar_->setRange(TextDialog::kSizeMin, TextDialog::kSizeMax);
  sizeBar_->setTickPosition(QSlider::NoTicks);
  sizeBar_->setGeometry(366, 290, 100, 24);
  sizeEdit_ = NumberEdit(this, "sizeEdit");
  sizeEdit_->setGeometry(472, 290, 41, 24);

  Named(new QLabel(this), "fontStyleLabel")->setGeometry(366, 320, 147, 20);
  styleBox_ = Named(new QComboBox(this), "styleBox");
  // The item order is the index order shared with the model: OnStyleChange receives it and Load
  // sets it from styleIndex.
  styleBox_->addItems({QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                      QStringLiteral("Bold Italic")});
  styleBox_->setGeometry(366, 340, 147, 24);
  underlineCheck_ = Named(new QCheckBox(this), "underlineCheck");
  underlineCheck_->setGeometry(366, 370, 147, 22);
  strikeOutCheck_ = Named(new QCheckBox(this), "strikeOutCheck");
  strikeOutCheck_->setGeometry(366, 394, 147, 22);

  Named(new QLabel(this), "colorLabel")->setGeometry(8, 386, 120, 20);
  // Positions are truncated to whole pixels; a double click sends no coordinates, and anything
  // else is a move, reported with whether the left button is held.
  auto* strip = new ColorStrip(this, [this](QMouseEvent& e, QEvent::Type type) {
    const int x = static_cast<int>(e.position().x());
    const int y = static_cast<int>(e.position().y());
    if (type == QEvent::MouseButtonDblClick) {
      Act([](TextDialog& m) { m.OnColorStripDblClick(); });
    } else if (type == QEvent::MouseButtonPress) {
      Act([x, y](TextDialog& m) { m.OnColorStripMouseDown(x, y); });
    } else {
      const bool left = (e.buttons() & Qt::LeftButton) != 0;
      Act([x, y, left](TextDialog& m) { m.OnColorStripMouseMove(x, y, left); });
    }
  });
  strip->setObjectName(QStringLiteral("colorStrip"));
  // The strip image is read once here from the form's text dialog; Load does not refresh it.
  strip->Show(form_.textDialog.colorStrip);
  strip->move(8, 408);
  colorStrip_ = strip;
  chooseColorButton_ = Named(new QToolButton(this), "chooseColorButton");
  chooseColorButton_->setText(QStringLiteral("..."));
  chooseColorButton_->setGeometry(204, 413, 25, 25);

  cancelButton_ = Named(new QPushButton(this), "cancelButton");
  cancelButton_->setGeometry(336, 440, 85, 28);
  okButton_ = Named(new QPushButton(this), "okButton");
  okButton_->setGeometry(428, 440, 85, 28);
  // As the default button, Return in the dialog activates OK.
  okButton_->setDefault(true);
}

void TextDialogWindow::BindControls() {
  // textEdited fires only for user edits, not for setText in Load, so typing reaches the model but
  // reloading does not.
  connect(textEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Act([t = text.toStdString()](TextDialog& m) { m.OnTextChange(t); });
  });
  // The number boxes: typing takes effect at once, Return or leaving settles.
  connect(horizontalEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Act([t = text.toStdString()](TextDialog& m) { m.OnHorizontalTextChange(t); });
  });
  // editingFinished fires on Return or when the box loses focus, and lets the model settle the
  // typed value.
  connect(horizontalEdit_, &QLineEdit::editingFinished, this,
          [this] { Act([](TextDialog& m) { m.OnHorizontalTextDone(); }); });
  connect(verticalEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Act([t = text.toStdString()](TextDialog& m) { m.OnVerticalTextChange(t); });
  });
  connect(verticalEdit_, &QLineEdit::editingFinished, this,
          [this] { Act([](TextDialog& m) { m.OnVerticalTextDone(); }); });
  connect(sizeEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Act([t = text.toStdString()](TextDialog& m) { m.OnSizeTextChange(t); });
  });
  connect(sizeEdit_, &QLineEdit::editingFinished, this,
          [this] { Act([](TextDialog& m) { m.OnSizeTextDone(); }); });
  // valueChanged also fires when Load sets the bar; loading_ keeps those values from going back to
  // the model.
  connect(horizontalBar_, &QSlider::valueChanged, this, [this](int v) {
    if (!loading_) Act([v](TextDialog& m) { m.SetXPosition(v); });
  });
  connect(verticalBar_, &QSlider::valueChanged, this, [this](int v) {
    if (!loading_) Act([v](TextDialog& m) { m.SetYPosition(v); });
  });
  // Entering a position bar, by the keyboard or a click, unchecks "Button Center".
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == horizontalBar_) Act([](TextDialog& m) { m.OnHorizontalBarEnter(); });
    if (now == verticalBar_) Act([](TextDialog& m) { m.OnVerticalBarEnter(); });
  });
  connect(centreHorizontallyButton_, &QToolButton::clicked, this,
          [this] { Act([](TextDialog& m) { m.OnCentreHorizontallyClicked(); }); });
  connect(centreVerticallyButton_, &QToolButton::clicked, this,
          [this] { Act([](TextDialog& m) { m.OnCentreVerticallyClicked(); }); });
  connect(buttonCenterCheck_, &QCheckBox::clicked, this, [this] { Act([](TextDialog& m) { m.OnButtonCenterClicked(); }); });
  // An empty family, as when the current item goes away, is ignored.
  connect(fontList_, &QListWidget::currentTextChanged, this, [this](const QString& family) {
    if (!loading_ && !family.isEmpty()) {
      Act([f = family.toStdString()](TextDialog& m) { m.OnFontClicked(f); });
    }
  });
  connect(sizeBar_, &QSlider::valueChanged, this, [this](int v) {
    if (!loading_) Act([v](TextDialog& m) { m.SetFontSize(v); });
  });
  // activated fires only for user choices, so setCurrentIndex in Load does not come back here.
  connect(styleBox_, &QComboBox::activated, this,
          [this](int index) { Act([index](TextDialog& m) { m.OnStyleChange(index); }); });
  connect(underlineCheck_, &QCheckBox::clicked, this,
          [this] { Act([](TextDialog& m) { m.OnUnderlineClicked(); }); });
  connect(strikeOutCheck_, &QCheckBox::clicked, this,
          [this] { Act([](TextDialog& m) { m.OnStrikeOutClicked(); }); });
  connect(chooseColorButton_, &QToolButton::clicked, this,
          [this] { Act([](TextDialog& m) { m.OnChooseColorClicked(); }); });
  // Cancel follows the same path as Esc.
  connect(cancelButton_, &QPushButton::clicked, this, &TextDialogWindow::reject);
  // OK accepts only if the model closed itself while handling the click; otherwise the dialog
  // stays up.
  connect(okButton_, &QPushButton::clicked, this, [this] {
    Act([](TextDialog& m) { m.OnOkClicked(); });
    if (model_ && !model_->IsOpen()) accept();
  });
}

void TextDialogWindow::ApplyLanguage() { ApplyTexts(*this, "TextDialog", form_.texts); }

// The loading_ check stops re-entry when Load's setters emit signals; the handler is captured by
// reference, which holds because CallHandler is given it for the duration of this call.
void TextDialogWindow::Act(const std::function<void(TextDialog&)>& handler) {
  if (model_ == nullptr || loading_) return;
  CallHandler(ui_, [&] { handler(*model_); });
  Load();
}

// Each maximum is set before its value: with an old maximum of 100 and a new position of 150,
// setting the value first would clamp it to 100.
void TextDialogWindow::Load() {
  if (model_ == nullptr) return;
  loading_ = true;
  const TextDialog& m = *model_;
  ShowText(*textEdit_, m.Text);
  horizontalBar_->setMaximum(m.xPositionMax());
  verticalBar_->setMaximum(m.yPositionMax());
  horizontalBar_->setValue(m.xPosition());
  verticalBar_->setValue(m.yPosition());
  // Rewriting a box while the user types in it would move the caret.
  ShowText(*horizontalEdit_, m.horizontalText);
  ShowText(*verticalEdit_, m.verticalText);
  buttonCenterCheck_->setChecked(m.buttonCenterChecked);
  // MatchFixedString matches the whole name ignoring case; with no match the current item stays as
  // it is.
  const auto found = fontList_->findItems(QString::fromStdString(m.labelFont.name),
                                          Qt::MatchFixedString);
  if (!found.isEmpty()) fontList_->setCurrentItem(found.front());
  sizeBar_->setValue(m.fontSize());
  ShowText(*sizeEdit_, m.sizeText);
  styleBox_->setCurrentIndex(m.styleIndex);
  underlineCheck_->setChecked(m.underlineChecked);
  strikeOutCheck_->setChecked(m.strikeOutChecked);
  // previewPanel_ is the TextPreviewPanel created in BuildControls, so the downcast matches it.
  static_cast<TextPreviewPanel*>(previewPanel_)->Show(model_);
  loading_ = false;
}

void TextDialogWindow::RunModal(DialogModel& model) {
  // Registered for the TextDialog kind only; the model is already prepared.
  model_ = &static_cast<TextDialog&>(model);
  Load();
  CentreOnDesktop(*this);
  // The model decides whether the text box starts with focus.
  if (model_->focusEdit) textEdit_->setFocus(Qt::OtherFocusReason);
  exec();
  // However the window went away, an open model has not been accepted.
  if (model_->IsOpen()) model_->OnClose();
  // The panel drops its pointer before model_ is cleared, so it holds no model between showings.
  static_cast<TextPreviewPanel*>(previewPanel_)->Show(nullptr);
  model_ = nullptr;
}

void TextDialogWindow::reject() {
  // Cancel and Esc tell the model it was cancelled, provided it is still open.
  if (model_ && model_->IsOpen()) model_->OnCancelClicked();
  QDialog::reject();
}

void TextDialogWindow::closeEvent(QCloseEvent* event) {
  // The title-bar close button closes an open model without cancelling it.
  if (model_ && model_->IsOpen()) model_->OnClose();
  QDialog::closeEvent(event);
}

}  // namespace glintex::gui
