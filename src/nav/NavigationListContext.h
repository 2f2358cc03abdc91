#pragma once
// What the navigation list's handlers reach outside the list: the user, the
// project's change flags and the entry dialog. All three outlive the call.
#include "nav/Tfslide.h"
#include "project/TProjectState.h"
#include "ui/Ui.h"

namespace glintex {

struct NavigationListContext {
  Ui& ui;
  TProjectState& project;
  Tfslide& fslide;
};

}  // namespace glintex
