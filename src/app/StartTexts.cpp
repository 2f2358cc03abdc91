/*
 * Reads the language file named in the settings file of the chosen program folder and loads its
 * texts.
 */
#include "app/StartTexts.h"

#include <exception>
#include <filesystem>

#include "lang/LanguageFile.h"
#include "project/AppFolders.h"
#include "project/IniFile.h"
#include "project/ProgramFolderSetup.h"

namespace glintex {

LanguageTexts StartTexts(const ProgramEnvironment& env) {
  try {
    const AppFolders folders = AppFolders::ForProgramFolder(ChooseProgramFolder(env));
    const IniFile settings{std::filesystem::path(folders.SettingsFile())};
    return LoadLanguageTexts(settings.ReadString("Language", "File", "English"));
  } catch (const std::exception&) {
    // Any exception along the way yields default-constructed texts.
    return {};
  }
}

}  // namespace glintex
