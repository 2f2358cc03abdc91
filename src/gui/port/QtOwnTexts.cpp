/*
 * Switches Qt's own qtbase texts to the given locale. At most one such translator is kept
 * installed, as a child of the application found by a fixed object name. It returns false only
 * when there is no application or no catalogue loads.
 */
#include "gui/port/QtOwnTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace glintex::gui {

namespace {

// The translator is a child of the application, found again by this name.
constexpr char kTranslatorName[] = "qtOwnTexts";

}  // namespace

bool UseQtTextsFor(const std::string& locale) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  const QString name = QString::fromLatin1(kTranslatorName);
  // The earlier translator is removed and deleted first, so repeated switches never stack
  // catalogues.
  if (auto* previous = app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(previous);
    const std::unique_ptr<QTranslator> stale(previous);
  }
  const QString code = QString::fromStdString(locale).trimmed();
  // An empty code or an "en" code needs no catalogue, because Qt's built-in texts serve; the
  // earlier translator is already gone.
  if (code.isEmpty() || code.startsWith(QLatin1String("en"))) return true;
  auto translator = std::make_unique<QTranslator>(app);
  translator->setObjectName(name);
  if (!translator->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // On failure the unique_ptr deletes the new translator. The earlier one is already removed, so
    // Qt's built-in texts remain.
    return false;
  }
  // The next call finds this translator again by its object name.
  QCoreApplication::installTranslator(translator.release());  // owned by the application
  return true;
}

}  // namespace glintex::gui
