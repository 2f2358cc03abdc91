/*
 * Updates the entry dialog's outcome, open flag and focus box. BeginModal resets the outcome to 0
 * each time the reused dialog opens.
 */
#include "nav/Tfslide.h"

#include "nav/LinkPrefix.h"

namespace glintex {

void Tfslide::BeginModal() {
  outcome_ = 0;
  open_ = true;
}

void Tfslide::FormActivate() { focus_ = Box::ename; }

void Tfslide::elinkChange() {
  const int type = elink.ItemIndex();
  // No chosen type (-1), or an index past the prefix table, leaves the URL untouched.
  if (type < 0 || static_cast<std::size_t>(type) >= kLinkPrefixes.size()) return;
  eurl.SetText(std::string(kLinkPrefixes[static_cast<std::size_t>(type)]) +
               StripLinkPrefix(eurl.Text()));
}

void Tfslide::eurlEnter() {
  focus_ = Box::eurl;
  eurl.SetSelection(eurl.Length(), 0);
}

void Tfslide::bb2Click(TProjectState& project) {
  outcome_ = 1;
  // Only OK marks the project changed; Cancel and the frame close leave it alone.
  project.ProjectChanged = true;
  open_ = false;
}

void Tfslide::bb1Click() {
  outcome_ = 0;
  open_ = false;
}

void Tfslide::FormClose() {
  outcome_ = 0;
  open_ = false;
}

}  // namespace glintex
