/*
 * Sets the translated texts of a window's controls from the built-in table for that window,
 * finding each control by object name only among the window's own controls. ApplyTexts walks the
 * table entries, sets captions, the window title and hints at once, collects list items per
 * control in table order, and fills each list control after the walk in one call. Targets the core
 * owns are skipped, and every name the window lacks is returned.
 */
#include "gui/port/WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "gui/port/NamedWidget.h"

namespace glintex::gui {

namespace {

// Targets kept by the core: status panel texts and message fields.
bool IsCoreTarget(std::string_view target) {
  // The core sets these at run time, so a window never writes them.
  return target == "message" || target == "statusPanel3" || target == "statusPrefix" ||
         target == "statusProject";
}

QString Qs(std::string_view s) {
  // Uses the view's length, so the view need not end in a null character.
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QWidget* OwnerWindow(const QObject* object) {
  // Starts at the parent, so the result is the nearest enclosing window, never the object itself.
  for (QObject* p = object->parent(); p != nullptr; p = p->parent()) {
    if (auto* w = qobject_cast<QWidget*>(p); w != nullptr && w->isWindow()) return w;
  }
  return nullptr;
}

void SetCaption(QObject* target, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(target)) {
    // Plain text keeps a translation containing '<' from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
    group->setTitle(text);
  } else if (auto* menu = qobject_cast<QMenu*>(target)) {
    menu->setTitle(text);
  } else if (auto* action = qobject_cast<QAction*>(target)) {
    action->setText(text);
  }
}

void SetHint(QObject* target, const QString& text) {
  if (auto* widget = qobject_cast<QWidget*>(target)) {
    widget->setToolTip(text);
  } else if (auto* action = qobject_cast<QAction*>(target)) {
    action->setToolTip(text);
  }
}

// Lists of texts that fill one control: combo items, list entries, list
// headings, memo lines.
void SetList(QObject* target, const QStringList& texts) {
  if (auto* list = qobject_cast<QListWidget*>(target)) {
    // Entries keep their place and the selection: only their texts change.
    for (int row = 0; row < list->count() && row < texts.size(); ++row) {
      list->item(row)->setText(texts[row]);
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
    // The combo is rebuilt and its selected position restored, so the same item stays chosen after
    // a change of language.
    const int index = combo->currentIndex();
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(index);
  } else if (auto* tree = qobject_cast<QTreeWidget*>(target)) {
    tree->setHeaderLabels(texts);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(target)) {
    memo->setPlainText(texts.join(QLatin1Char('\n')));
  }
}

}  // namespace

QObject* FindInWindow(QWidget& window, const QString& name) {
  // findChildren searches all descendants, controls of dialogs parented to the window too; the
  // owner check keeps only the window's own.
  for (QObject* candidate : window.findChildren<QObject*>(name)) {
    if (OwnerWindow(candidate) == &window) return candidate;
  }
  return nullptr;
}

QObject& ControlInWindow(QWidget& window, const QString& name) {
  QObject* control = FindInWindow(window, name);
  if (control == nullptr) ThrowNoControlNamed(name, window);
  return *control;
}

QStringList ApplyTexts(QWidget& window, std::string_view windowName, const LanguageTexts& texts) {
  QStringList missing;
  std::vector<std::pair<QString, QStringList>> lists;  // in the order first met
  for (const LanguageEntry& entry : BuiltInTextsOf(windowName)) {
    const QString text = QString::fromStdString(texts.Text(entry));
    // One entry may name several targets separated by spaces; each gets the same text.
    for (const QString& target : Qs(entry.target).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (IsCoreTarget(target.toStdString())) continue;
      if (target == QLatin1String("caption")) {
        window.setWindowTitle(text);
        continue;
      }
      const qsizetype dot = target.indexOf(QLatin1Char('.'));
      const QString name = dot < 0 ? target : target.left(dot);
      // Checked before the list case, because "<control>.hint" also contains a dot.
      if (target.endsWith(QLatin1String(".hint"))) {
        if (QObject* control = FindInWindow(window, name)) {
          SetHint(control, text);
        } else {
          missing << name;
        }
        continue;
      }
      if (dot >= 0) {
        auto it = std::find_if(lists.begin(), lists.end(),
                               [&](const auto& l) { return l.first == name; });
        // Example: three entries for "kindCombo.item" collect into one list of three texts, set on
        // the combo after the walk.
        if (it == lists.end()) it = lists.insert(lists.end(), {name, {}});
        it->second << text;
        continue;
      }
      if (QObject* control = FindInWindow(window, name)) {
        SetCaption(control, text);
      } else {
        missing << name;
      }
    }
  }
  for (const auto& [name, items] : lists) {
    if (QObject* control = FindInWindow(window, name)) {
      SetList(control, items);
    } else {
      missing << name;
    }
  }
  // A name appears once for each target that could not be found, so it may repeat.
  return missing;
}

}  // namespace glintex::gui
