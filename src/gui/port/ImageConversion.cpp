/*
 * Copies pictures row by row between the core's Bitmap and an RGB888 QImage, which share one byte
 * order per pixel.
 */
#include "gui/port/ImageConversion.h"

#include <cstring>

namespace glintex::gui {

QImage ToQImage(const Bitmap& picture) {
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGB888);
  for (int y = 0; y < picture.Height(); ++y) {
    std::memcpy(image.scanLine(y), picture.Row(y), picture.Stride());
  }
  return image;
}

std::optional<Bitmap> ToBitmap(const QImage& image) {
  // The size is checked before anything is converted or allocated.
  if (image.isNull() || image.width() > Bitmap::kMaxSide || image.height() > Bitmap::kMaxSide) {
    return std::nullopt;
  }
  // The conversion flattens any format to 24 bits, and alpha is dropped.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  Bitmap picture(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    std::memcpy(picture.Row(y), rgb.constScanLine(y), picture.Stride());
  }
  return picture;
}

}  // namespace glintex::gui
