/*
 * Carries out the core's Ui requests with Qt: message boxes, file, folder, colour and font
 * dialogs, the clipboard, the browser, the busy cursor, the progress window and screen grabs. Each
 * call that hands the user an event loop first runs the redraw callback. The main window, progress
 * window, texts and redraw are set after construction, and each call that uses one checks for its
 * absence; the QPointer members turn null by themselves when their widgets are destroyed. Modal
 * dialog models are passed by kind to the windows registered in a map.
 */
#include "gui/port/QtUi.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "gui/port/FontColorDialog.h"
#include "gui/port/FontConversion.h"
#include "gui/port/ImageConversion.h"
#include "gui/shell/ProgressWindow.h"

namespace glintex::gui {

namespace {

// Reads the bytes as UTF-8.
QString Text(const std::string& s) { return QString::fromStdString(s); }
// Paths go through the file-name codec so names that are not UTF-8 survive.
QString PathText(const std::string& s) { return QFile::decodeName(s.c_str()); }
std::string PathOf(const QString& s) { return QFile::encodeName(s).toStdString(); }

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Question:
      return QMessageBox::Question;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Error:
      return QMessageBox::Critical;
  }
  // Reached only for a value outside the enumerators; the box then shows no icon.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ButtonOf(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return QMessageBox::Ok;
    case Answer::Yes:
      return QMessageBox::Yes;
    case Answer::No:
      return QMessageBox::No;
    case Answer::Cancel:
      return QMessageBox::Cancel;
  }
  // Fallback for a value outside the enumerators; it matches no button added to a box.
  return QMessageBox::NoButton;
}

// The answer a box gives when it is closed by Escape or its frame.
Answer EscapeAnswer(MessageButtons buttons) {
  // Escape gives No for Yes/No and Cancel for Yes/No/Cancel; a box with only OK answers OK.
  switch (buttons) {
    case MessageButtons::Ok:
      return Answer::Ok;
    case MessageButtons::YesNo:
      return Answer::No;
    case MessageButtons::YesNoCancel:
      return Answer::Cancel;
  }
  return Answer::Cancel;
}

// The buttons in the order they go on the box; Message matches the pressed button against this
// same list.
std::vector<Answer> AnswersOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {Answer::Ok};
    case MessageButtons::YesNo:
      return {Answer::Yes, Answer::No};
    case MessageButtons::YesNoCancel:
      return {Answer::Yes, Answer::No, Answer::Cancel};
  }
  return {Answer::Ok};
}

// "Glintex File (*.glx)"; several patterns may come separated by ';'.
QString NameFilter(const std::string& description, const std::string& pattern) {
  // Example: description "Pictures" with pattern "*.png;*.jpg" gives "Pictures (*.png *.jpg)", the
  // space-separated form Qt's file dialog reads.
  QString patterns = Text(pattern);
  patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
  return Text(description) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QStringList NameFilters(const FileFilter& filter) {
  // The main pattern comes first, so it is the filter the dialog starts with; the extra entries
  // follow in their order.
  QStringList filters{NameFilter(filter.description, filter.pattern)};
  for (const FileFilter::Entry& e : filter.more) filters << NameFilter(e.description, e.pattern);
  return filters;
}

std::optional<std::string> RunFileDialog(QFileDialog& dialog, const std::string& fileName) {
  // A non-empty name is preselected in the dialog; an empty one leaves the name field as Qt sets
  // it.
  if (!fileName.empty()) dialog.selectFile(PathText(fileName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  // Cancelling and accepting with nothing selected both give no result; of several files only the
  // first counts.
  if (chosen.isEmpty()) return std::nullopt;
  return PathOf(chosen.first());
}

}  // namespace

// progress_ is a QPointer, so once the progress window is destroyed it reads as null and the
// progress calls do nothing.
void QtUi::SetProgressWindow(ProgressWindow* window) { progress_ = window; }

void QtUi::Redraw() const {
  if (redraw_) redraw_();
}

// A second registration for the same kind replaces the first.
void QtUi::RegisterModal(const std::string& kind, ModalWindow& window) { modals_[kind] = &window; }

void QtUi::UnregisterModal(const std::string& kind) { modals_.erase(kind); }

// Null for an unregistered kind; ShowModal turns that into an exception.
ModalWindow* QtUi::ModalFor(const std::string& kind) const {
  const auto it = modals_.find(kind);
  return it == modals_.end() ? nullptr : it->second;
}

Answer QtUi::Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                     Answer defaultButton) {
  Redraw();
  // The box's caption is the application's title, "Glintex".
  QMessageBox box(IconOf(kind), QCoreApplication::applicationName(), Text(text),
                  QMessageBox::NoButton, mainWindow_);
  const std::vector<Answer> answers = AnswersOf(buttons);
  for (Answer a : answers) box.addButton(ButtonOf(a));
  // A default that is not among the box's buttons is ignored, leaving Qt's own choice of default.
  if (std::find(answers.begin(), answers.end(), defaultButton) != answers.end()) {
    box.setDefaultButton(ButtonOf(defaultButton));
  }
  const Answer escape = EscapeAnswer(buttons);
  // The escape answer is always one of the answers added above, so button() finds a button for it.
  box.setEscapeButton(box.button(ButtonOf(escape)));
  QApplication::beep();
  box.exec();
  // The pressed button is mapped back through the same list; anything matching none of them falls
  // through to the escape answer.
  const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (Answer a : answers) {
    if (ButtonOf(a) == pressed) return a;
  }
  return escape;
}

// A fixed box with only OK; unlike Message it gives no answer back.
void QtUi::ReportError(const std::string& text) {
  Redraw();
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), Text(text),
                  QMessageBox::Ok, mainWindow_);
  QApplication::beep();
  box.exec();
}

std::optional<std::string> QtUi::ChooseFolder(const std::string& title,
                                              const std::string& startFolder) {
  Redraw();
  const QString folder =
      QFileDialog::getExistingDirectory(mainWindow_, Text(title), PathText(startFolder));
  // Qt returns an empty string when the user cancels.
  if (folder.isEmpty()) return std::nullopt;
  return PathOf(folder);
}

std::optional<std::string> QtUi::ChooseOpenFile(const std::string& title, const FileFilter& filter,
                                                const std::string& fileName) {
  Redraw();
  // A dialog object rather than Qt's static helper, so RunFileDialog can preselect a name before
  // exec.
  QFileDialog dialog(mainWindow_, Text(title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // ExistingFile lets the dialog accept only a file that already exists.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(NameFilters(filter));
  return RunFileDialog(dialog, fileName);
}

std::optional<std::string> QtUi::ChooseSaveFile(const std::string& title, const FileFilter& filter,
                                                const std::string& defaultExtension,
                                                const std::string& fileName) {
  Redraw();
  QFileDialog dialog(mainWindow_, Text(title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(NameFilters(filter));
  // Qt appends the suffix to a name typed without one and asks before it
  // overwrites (the suffixed name).
  QString suffix = Text(defaultExtension);
  // Qt's default suffix is given without its dot: ".glx" becomes "glx", and "glx" stays as it is.
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  dialog.setDefaultSuffix(suffix);
  // Clearing DontConfirmOverwrite turns Qt's overwrite question on.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  return RunFileDialog(dialog, fileName);
}

bool QtUi::ChooseColor(ColorDialogState& dialog) {
  Redraw();
  // Qt keeps the custom colours in one store shared by all colour dialogs, so they are loaded from
  // the state before the dialog and read back after it.
  for (int i = 0; i < ColorDialogState::kCustomColorCount; ++i) {
    QColorDialog::setCustomColor(i, ToQColor(dialog.CustomColors[static_cast<std::size_t>(i)]));
  }
  QColorDialog window(ToQColor(dialog.Color), mainWindow_);
  const bool accepted = window.exec() == QDialog::Accepted;
  // The user may have changed the custom colours even when cancelling.
  for (int i = 0; i < ColorDialogState::kCustomColorCount; ++i) {
    dialog.CustomColors[static_cast<std::size_t>(i)] = FromQColor(QColorDialog::customColor(i));
  }
  if (accepted) dialog.Color = FromQColor(window.selectedColor());
  return accepted;
}

bool QtUi::ChooseFont(Font& font) {
  Redraw();
  // Fallback texts that live on the stack for the whole dialog, used when SetTexts was never
  // called or was given null.
  const LanguageTexts builtIn;
  FontColorDialog dialog(ToQFont(font), ToQColor(font.color), texts_ != nullptr ? *texts_ : builtIn,
                         mainWindow_);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Font and colour are written into `font` only on OK; on Cancel it stays as it was.
  TakeQFont(dialog.currentFont(), font);
  font.color = FromQColor(dialog.currentColor());
  return true;
}

void QtUi::ShowModal(DialogModel& model) {
  Redraw();
  ModalWindow* window = ModalFor(model.Kind());
  if (window == nullptr) {
    throw std::logic_error(std::string("no window shows the dialog ") + model.Kind());
  }
  window->RunModal(model);
}

void QtUi::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(Text(text));
}

void QtUi::SetClipboardBitmap(const Bitmap& picture) {
  QGuiApplication::clipboard()->setImage(ToQImage(picture));
}

std::optional<Bitmap> QtUi::ClipboardBitmap() {
  return ToBitmap(QGuiApplication::clipboard()->image());
}

bool QtUi::OpenInBrowser(const std::string& path) {
  // The path becomes a file URL, which is the one argument xdg-open receives.
  const QUrl url = QUrl::fromLocalFile(PathText(path));
  // xdg-open tells by its exit status whether a browser took the page. It
  // ends at once when none can be found or a running browser took the page,
  // and keeps running while a browser it started in the foreground does.
  auto* opener = new QProcess(QCoreApplication::instance());
  opener->setProgram(QStringLiteral("xdg-open"));
  opener->setArguments({url.toString()});
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  opener->start();
  // Not started within kBrowserStartMs means xdg-open is missing or cannot run; the process is
  // dropped and Qt's URL opener decides the result.
  if (!opener->waitForStarted(kBrowserStartMs)) {
    delete opener;
    return QDesktopServices::openUrl(url);  // no xdg-open: Qt's own way, if any
  }
  if (opener->state() != QProcess::NotRunning) {
    // A local event loop runs until xdg-open ends or kBrowserStartMs pass, whichever comes first;
    // user input is held back meanwhile so no handler runs from a click.
    QEventLoop wait;
    QObject::connect(opener, &QProcess::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(kBrowserStartMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (opener->state() != QProcess::NotRunning) {
    // A browser runs in the foreground: it started.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
  }
  // Once it has ended, only a normal exit with code 0 counts as a browser having taken the page.
  const bool started = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
  opener->deleteLater();
  return started;
}

void QtUi::ProcessEvents() {
  Redraw();
  QCoreApplication::processEvents();
}

void QtUi::SetBusyCursor(bool busy) {
  // The override cursors stack; keep exactly one while busy.
  if (busy && !busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
  // busy_ records whether this port has pushed an override, so repeated calls with the same value
  // push or pop nothing.
  if (!busy && busy_) QApplication::restoreOverrideCursor();
  busy_ = busy;
}

void QtUi::ShowProgress(int maximum) {
  // Each progress call does nothing while no progress window is set or after it has been
  // destroyed.
  if (progress_) progress_->Start(maximum);
}

void QtUi::SetProgress(int position) {
  if (progress_) progress_->SetPosition(position);
}

void QtUi::HideProgress() {
  // Hiding keeps the window for the next ShowProgress.
  if (progress_) progress_->hide();
}

void QtUi::SetProgressCaption(const std::string& caption) {
  if (progress_) progress_->setWindowTitle(Text(caption));
}

Bitmap QtUi::GrabScreen() {
  // Without a primary screen the result is an empty bitmap.
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return Bitmap();
  // Window id 0 grabs the whole screen; a conversion that yields no bitmap also gives an empty
  // one.
  return ToBitmap(screen->grabWindow(0).toImage()).value_or(Bitmap());
}

}  // namespace glintex::gui
