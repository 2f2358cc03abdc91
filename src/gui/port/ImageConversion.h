#pragma once
// Pictures between the core and Qt: the core's 24-bit top-down RGB rows are
// exactly QImage::Format_RGB888, so conversion is a row copy.
#include <QColor>
#include <QImage>
#include <optional>

#include "picture/Bitmap.h"
#include "picture/Color.h"

namespace glintex::gui {

QImage ToQImage(const Bitmap& picture);
// Any QImage, flattened to 24 bits; nullopt for a null image or one larger
// than the core accepts.
std::optional<Bitmap> ToBitmap(const QImage& image);

inline QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Color FromQColor(const QColor& c) { return MakeColor(c.red(), c.green(), c.blue()); }

}  // namespace glintex::gui
