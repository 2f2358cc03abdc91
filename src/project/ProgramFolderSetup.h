#pragma once
// Finding and preparing the program folder at start.
//
// The program folder is $GLINTEX_HOME when set; otherwise the executable's
// own folder when it holds "ena.inf" (a portable install); otherwise
// $XDG_DATA_HOME/glintex/ (default ~/.local/share/glintex/). What it lacks of
// the shipped files ("ena.inf", the Buttons and language folders) is copied
// in from the installed data; nothing present is overwritten. Then every
// fixed work folder is created when missing, so that a removed work folder
// never makes later steps fail unnoticed.
#include <filesystem>
#include <string>
#include <vector>

#include "project/AppFolders.h"
#include "project/ProgramEnvironment.h"

namespace glintex {

// The program folder with a trailing '/'. Throws std::runtime_error when the
// environment names no folder at all (no GLINTEX_HOME and no home folder).
std::string ChooseProgramFolder(const ProgramEnvironment& env);

// The per-user configuration folder with a trailing '/':
// $XDG_CONFIG_HOME/glintex/ (default ~/.config/glintex/); empty without a home.
std::string ChooseConfigFolder(const ProgramEnvironment& env);

// The folder of the installed data: <exe dir>/../share/glintex when it
// exists, else the configured install folder, else the source tree's data/
// folder; empty when none exists.
std::filesystem::path FindShippedData(const ProgramEnvironment& env);

// Copies "ena.inf", "Buttons" and "language" from `data` into `programFolder`
// when they are missing there. A folder is copied whole into a staging
// folder and then renamed into place, so an interrupted copy is never taken
// for a finished one. The program runs without what could not be copied;
// the returned list says what that was and why (empty when all went well).
std::vector<std::string> CopyShippedFiles(const std::filesystem::path& data,
                                          const std::filesystem::path& programFolder);

// Creates the program folder and every fixed folder below it when missing.
// Throws std::runtime_error naming the folder that cannot be created.
void CreateFixedFolders(const AppFolders& folders);

// All of the above: the folders of this run, ready for use. What could not
// be copied is added to `problems`, when given, for the caller to report.
AppFolders PrepareProgramFolder(const ProgramEnvironment& env,
                                std::vector<std::string>* problems = nullptr);

}  // namespace glintex
