#pragma once
// Shows the busy cursor for the life of a scope, so that a step that throws
// still gives the user the normal cursor back.
#include "ui/Ui.h"

namespace glintex {

class BusyCursor {
 public:
  explicit BusyCursor(Ui& ui) : ui_(ui) { ui_.SetBusyCursor(true); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  ~BusyCursor() { ui_.SetBusyCursor(false); }

 private:
  Ui& ui_;
};

}  // namespace glintex
