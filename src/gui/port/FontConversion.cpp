#include "gui/port/FontConversion.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace glintex::gui {

namespace {

// Character height in pixels for a stored height.
double EmPixels(const QFont& face, int height) {
  if (height < 0) return -height;
  if (height == 0) return -Font::HeightForPoints(12);
  // A cell height: scale the em so that ascent + descent fill the cell.
  constexpr int kProbe = 100;
  QFont probe(face);
  probe.setPixelSize(kProbe);
  const QFontMetricsF metrics(probe);
  const double cell = metrics.ascent() + metrics.descent();
  return cell > 0 ? height * kProbe / cell : height;
}

// Qt's font dialog finds its style by name and otherwise shows the first
// style listed, which for DejaVu Sans is "Oblique". Name the plainest style
// of the family with the wanted weight and slant (the shortest name: "Book"
// before "Condensed").
QString StyleFor(const QString& family, bool bold, bool italic) {
  QString plainest;
  for (const QString& style : QFontDatabase::styles(family)) {
    const bool slanted = QFontDatabase::italic(family, style) ||
                         style.contains(QLatin1String("Oblique"), Qt::CaseInsensitive) ||
                         style.contains(QLatin1String("Italic"), Qt::CaseInsensitive);
    const int weight = QFontDatabase::weight(family, style);
    if (slanted != italic || weight != (bold ? QFont::Bold : QFont::Normal)) continue;
    if (plainest.isEmpty() || style.size() < plainest.size()) plainest = style;
  }
  return plainest;
}

}  // namespace

QFont ToQFont(const Font& font) {
  QFont q(QString::fromStdString(font.name));
  q.setPointSizeF(EmPixels(q, font.height) * 72.0 / kScreenDpi);
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  q.setStrikeOut(font.strikeOut);
  const QString style = StyleFor(q.family(), font.bold, font.italic);
  if (!style.isEmpty()) q.setStyleName(style);
  return q;
}

void TakeQFont(const QFont& chosen, Font& font) {
  font.name = chosen.family().toStdString();
  if (chosen.pointSizeF() > 0) {
    font.height = -static_cast<int>(std::lround(chosen.pointSizeF() * kScreenDpi / 72.0));
  } else if (chosen.pixelSize() > 0) {
    font.height = -chosen.pixelSize();
  }
  font.bold = chosen.bold();
  font.italic = chosen.italic();
  font.underline = chosen.underline();
  font.strikeOut = chosen.strikeOut();
}

}  // namespace glintex::gui
