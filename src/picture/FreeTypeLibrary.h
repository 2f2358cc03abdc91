#pragma once
// Owns one FreeType library instance. Faces keep a shared reference to it, so
// the library is released (FT_Done_FreeType) only after the last face.
#include <ft2build.h>
#include FT_FREETYPE_H

namespace glintex {

class FreeTypeLibrary {
 public:
  FreeTypeLibrary();  // throws std::runtime_error when FreeType cannot start
  ~FreeTypeLibrary();
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

  FT_Library Handle() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

}  // namespace glintex
