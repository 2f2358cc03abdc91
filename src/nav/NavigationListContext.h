#pragma once
// What the navigation list's handlers reach outside the list: the user, the
// project's change flags and the entry dialog. All three outlive the call.
#include "nav/EntryDialog.h"
#include "project/ProjectState.h"
#include "ui/Ui.h"

namespace glintex {

struct NavigationListContext {
  Ui& ui;
  ProjectState& project;
  EntryDialog& entryDialog;
};

}  // namespace glintex
