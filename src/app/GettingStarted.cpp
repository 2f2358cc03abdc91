/*
 * Looks for the illustrated guide's page wherever the program's data may be and opens it in the
 * browser. GettingStartedGuidePlaces builds the ordered candidate list, FindGettingStartedGuide
 * takes its first existing file, and OpenGettingStarted uses that file; when there is none, it
 * builds the list again to name every place in the error message.
 */
#include "app/GettingStarted.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "project/glx/ProjectMembers.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

void AddPlace(std::vector<fs::path>& places, const fs::path& dataFolder) {
  // An unset folder is skipped; otherwise it would yield a relative path, looked up in the current
  // directory.
  if (dataFolder.empty()) return;
  // Normalised so that paths reached by different routes compare equal:
  // /opt/g/bin/../share/glintex/guide/getting-started.html becomes
  // /opt/g/share/glintex/guide/getting-started.html, which matches an installedData of
  // /opt/g/share/glintex and is then not added twice.
  const fs::path page = (dataFolder / kGuideFolder / kGuidePage).lexically_normal();
  if (std::find(places.begin(), places.end(), page) == places.end()) places.push_back(page);
}

}  // namespace

std::vector<fs::path> GettingStartedGuidePlaces(const ProgramEnvironment& env) {
  std::vector<fs::path> places;
  if (!env.executable.empty()) {
    const fs::path exeFolder = env.executable.parent_path();
    std::error_code ec;
    // The error_code overload makes a folder that cannot be checked count as having no marker,
    // instead of throwing.
    if (fs::is_regular_file(exeFolder / kMarkerFile, ec)) AddPlace(places, exeFolder);
    AddPlace(places, exeFolder / ".." / "share" / "glintex");
  }
  AddPlace(places, env.installedData);
  AddPlace(places, env.sourceData);
  return places;
}

fs::path FindGettingStartedGuide(const ProgramEnvironment& env) {
  for (const fs::path& page : GettingStartedGuidePlaces(env)) {
    std::error_code ec;
    if (fs::is_regular_file(page, ec)) return page;
  }
  return {};
}

void OpenGettingStarted(Ui& ui, const ProgramEnvironment& env, const LanguageTexts& texts) {
  const fs::path page = FindGettingStartedGuide(env);
  if (page.empty()) {
    std::string text = texts.Text("Messages", "GettingStartedMissing") + "\n";
    for (const fs::path& place : GettingStartedGuidePlaces(env)) text += "\n" + place.string();
    text += "\n\n" + texts.Text("Messages", "GettingStartedReinstall");
    ui.Message(MessageKind::Error, text, MessageButtons::Ok);
    return;
  }
  if (!ui.OpenInBrowser(page.string())) {
    ui.Message(MessageKind::Warning,
               texts.Text("Messages", "GettingStartedNoBrowser") + " " + page.string(),
               MessageButtons::Ok);
  }
}

}  // namespace glintex
