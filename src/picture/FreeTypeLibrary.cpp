/*
 * Starts the FreeType library instance that font faces share and shuts it down when destroyed,
 * throwing std::runtime_error when FreeType fails to start.
 */
#include "picture/FreeTypeLibrary.h"

#include <stdexcept>

namespace glintex {

FreeTypeLibrary::FreeTypeLibrary() {
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    throw std::runtime_error("the font renderer (FreeType) could not be started");
  }
}

FreeTypeLibrary::~FreeTypeLibrary() {
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

}  // namespace glintex
