/*
 * Picks a picture codec by format and wraps reading and writing whole files around it. Reading
 * sniffs the format from the leading bytes (PNG, then JPEG, then BMP signature) and hands the
 * buffer to that decoder, rethrowing memory exhaustion as PictureError. ReadPictureSize reads only
 * a fixed-size head, or walks JPEG markers from the start of the stream. Writing picks the encoder
 * by file extension, rethrows encoder errors with the path, and writes through
 * WriteFileAtomically.
 */
#include "picture/PictureFile.h"

#include <cstdint>
#include <fstream>
#include <new>
#include <string>
#include <system_error>

#include "base/AtomicFile.h"
#include "picture/BmpCodec.h"
#include "picture/BmpHeader.h"
#include "picture/JpegCodec.h"
#include "picture/JpegHeader.h"
#include "picture/PictureError.h"
#include "picture/PngChunks.h"
#include "picture/PngCodec.h"

namespace glintex {
namespace {

// Largest picture file read whole. With the largest picture decoded from it
// (kMaxPicturePixels at three bytes each) it stays within kMaxDecodeBytes;
// compressed pictures of that size are far smaller.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{64} << 20;

// Folds only ASCII A-Z, so the extension test does not depend on the locale.
std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

std::optional<PictureFormat> SniffPictureFormat(std::string_view firstBytes) {
  if (HasPngSignature(firstBytes)) return PictureFormat::Png;
  if (HasJpegSignature(firstBytes)) return PictureFormat::Jpeg;
  if (HasBmpSignature(firstBytes)) return PictureFormat::Bmp;
  return std::nullopt;
}

std::optional<PictureFormat> PictureFormatFromExtension(const std::filesystem::path& path) {
  // From the file name's last dot, so a name that is all extension (".png")
  // counts too.
  const std::string name = path.filename().string();
  // For "a.tar.PNG" the last dot gives ".PNG", which is lowered to ".png". A name without a dot
  // has no format.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string ext = Lower(name.substr(dot));
  if (ext == ".png") return PictureFormat::Png;
  if (ext == ".bmp") return PictureFormat::Bmp;
  if (ext == ".jpg" || ext == ".jpeg") return PictureFormat::Jpeg;
  return std::nullopt;
}

Bitmap DecodePicture(std::string_view bytes, std::string_view source) {
  const auto format = SniffPictureFormat(bytes);
  if (!format) throw PictureError(source, "not a PNG, BMP or JPEG picture");
  try {
    switch (*format) {
      case PictureFormat::Png: return DecodePng(bytes, source);
      case PictureFormat::Bmp: return DecodeBmp(bytes, source);
      case PictureFormat::Jpeg: return DecodeJpeg(bytes, source);
    }
  } catch (const std::bad_alloc&) {
    throw PictureError(source, "not enough memory for the picture");
  }
  // Reached only if the format holds a value outside the three enumerators.
  throw PictureError(source, "unknown picture format");
}

Bitmap ReadPicture(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t fileBytes = std::filesystem::file_size(path, error);
  // If the size cannot be read, error is set and this early message is skipped. ReadWholeFile
  // still gets the same limit.
  if (!error && fileBytes > kMaxPictureFileBytes) {
    throw PictureError(path.string(), "picture file is too large (" + std::to_string(fileBytes >> 20) +
                                          " MB; at most " + std::to_string(kMaxPictureFileBytes >> 20) +
                                          " MB)");
  }
  const std::string bytes = ReadWholeFile(path, kMaxPictureFileBytes);
  return DecodePicture(bytes, path.string());
}

PictureSize ReadPictureSize(const std::filesystem::path& path) {
  const std::string source = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PictureError(source, "cannot open the file");
  // The buffer is sized to the larger of the two fixed header sizes. A shorter file shrinks head
  // to the bytes actually read, and the header parsers see only those.
  std::string head(kBmpHeaderBytes > kPngHeaderBytes ? kBmpHeaderBytes : kPngHeaderBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  const auto format = SniffPictureFormat(head);
  if (!format) throw PictureError(source, "not a PNG, BMP or JPEG picture");
  switch (*format) {
    case PictureFormat::Png: return ParsePngHeader(head, source).size;
    case PictureFormat::Bmp: return ParseBmpHeader(head, source).size;
    case PictureFormat::Jpeg:
      // The first read may have hit end of file and set failbit, which would make seekg fail.
      // Clearing first lets the marker walk restart from byte 0.
      in.clear();
      in.seekg(0);
      return ReadJpegSize(in, source);
  }
  throw PictureError(source, "unknown picture format");
}

std::string EncodePicture(const Bitmap& picture, PictureFormat format) {
  switch (format) {
    case PictureFormat::Png: return EncodePng(picture);
    case PictureFormat::Bmp: return EncodeBmp(picture);
    case PictureFormat::Jpeg: return EncodeJpeg(picture);
  }
  throw PictureError({}, "unknown picture format");
}

void WritePicture(const std::filesystem::path& path, const Bitmap& picture, WriteMode mode) {
  const auto format = PictureFormatFromExtension(path);
  if (!format) {
    throw PictureError(path.string(), "unknown picture file extension (use .png, .bmp, .jpg or .jpeg)");
  }
  std::string bytes;
  try {
    bytes = EncodePicture(picture, *format);
  } catch (const PictureError& e) {
    // Rethrown so the message names the file being written, with the encoder's message kept as the
    // problem text.
    throw PictureError(path.string(), e.what());
  }
  // Encoding is complete before the file is touched, so an encoding failure leaves any existing
  // file as it was.
  WriteFileAtomically(path, bytes, mode);
}

}  // namespace glintex
