/*
 * Builds a bash completion script from the same usage texts that --help prints.
 * BashCompletionScript reads each command's usage forms through ShapeOf and sorts them into
 * sub-commands and per-form option, value and argument kinds with AddForm and KindOf. It then
 * prints one case branch per form inside _glintex_cli_form, between the fixed script head and
 * tail. When completing, the tail calls that function for the command word, and again for the
 * sub-command if subs was set, then offers commands, sub-commands, options, or whatever the next
 * value or argument is.
 */
#include "cli/BashCompletion.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "cli/HelpText.h"
#include "cli/SynopsisWords.h"
#include "cli/UsageLayout.h"

namespace glintex::cli {
namespace {

constexpr const char* kPictureKind = "files png bmp jpg jpeg";
constexpr const char* kNoCompletion = "none";

// A literal is a word typed as it stands: a lower-case letter followed by lower-case letters,
// digits or hyphens. "create" and "png" pass; "FILE.glx", "NAME" and "#RRGGBB" do not.
bool IsLiteral(const std::string& word) {
  if (word.empty() || word[0] < 'a' || word[0] > 'z') return false;
  for (char c : word) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

// How the completion offers a value or an argument written `placeholder` in
// a synopsis: "words a b" for a choice "a|b", "files EXT..." for files by
// extension (and folders to go through), "dirs" for a folder, "none" else.
std::string KindOf(const std::string& placeholder) {
  // Every part between bars must be a literal, or no choice list is made. "png|bmp" gives "words
  // png bmp", while "NAME|INDEX" falls through to the checks below. A lone literal such as
  // "cancel" gives "words cancel".
  std::string choices;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = placeholder.find('|', start);
    // When bar is npos, the length passed to substr runs past the end and is clamped, so the last
    // part is taken whole.
    const std::string choice = placeholder.substr(start, bar - start);
    if (!IsLiteral(choice)) {
      choices.clear();
      break;
    }
    choices += " " + choice;
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (!choices.empty()) return "words" + choices;
  const std::size_t dot = placeholder.rfind('.');
  // dot > 0 keeps a name like ".png" from counting. "FILE.glx" gives "files glx", and "OUT.png"
  // gives "files png" here, before the OUT check below is reached.
  if (dot != std::string::npos && dot > 0 && IsLiteral(placeholder.substr(dot + 1))) {
    return "files " + placeholder.substr(dot + 1);
  }
  if (placeholder == "PNG") return "files png";
  if (placeholder == "PICTURE" || placeholder == "IN" || placeholder == "OUT") return kPictureKind;
  if (placeholder.find("FOLDER") != std::string::npos) return "dirs";
  return kNoCompletion;
}

// What one command line form ("project create", "export") accepts.
struct FormWords {
  // Options in the order they are first seen, each only once.
  std::vector<std::string> options;
  // This is a std::map, so the script lists the value kinds sorted by option name.
  std::map<std::string, std::string> valueKinds;  // options that take a value
  std::vector<std::string> argumentKinds;
};

struct CommandWords {
  std::string name;
  std::vector<std::string> subCommands;
  std::map<std::string, FormWords> forms;  // by "name" or "name sub"
};

// firstArgument is the index of the first argument word in shape.words: 1 to skip the command
// name, 2 to skip a sub-command as well.
void AddForm(FormWords& form, const SynopsisShape& shape, std::size_t firstArgument) {
  for (const SynopsisOption& o : shape.options) {
    if (std::find(form.options.begin(), form.options.end(), o.name) == form.options.end()) {
      form.options.push_back(o.name);
      // An option that appears again in a later form keeps the value kind from its first form.
      if (!o.value.empty()) form.valueKinds[o.name] = KindOf(o.value);
    }
  }
  // Forms of one command without sub-commands share their arguments by position.
  for (std::size_t i = firstArgument; i < shape.words.size(); ++i) {
    const std::size_t at = i - firstArgument;
    const std::string kind = KindOf(shape.words[i]);
    // A later form can only fill a position that is still "none". If one form has N there and
    // another has FOLDER, the position becomes "dirs".
    if (at >= form.argumentKinds.size()) form.argumentKinds.push_back(kind);
    else if (form.argumentKinds[at] == kNoCompletion) form.argumentKinds[at] = kind;
  }
}

std::string Quoted(const std::string& text) {
  std::string q = "'";
  // Single quotes for bash. Each ' inside becomes '\'' (close, escaped quote, reopen), so it's
  // turns into 'it'\''s'.
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  // Words are joined by single blanks; an empty list gives an empty string.
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// These helpers read $cur, which is local to _glintex_cli in the tail. Bash locals are visible in
// the functions a function calls, so the helpers work only when called from there.
constexpr const char* kScriptHead = R"(# bash completion for glintex-cli, made from the usage texts of its commands
# by `glintex-cli help --bash-completion`.

# Offers the words of $* that start with the word being completed.
_glintex_cli_words() {
  local IFS=$' \t\n'
  COMPREPLY+=($(compgen -W "$*" -- "$cur"))
}

# Offers folders and the files whose extension (in any case) is one of $@.
_glintex_cli_files() {
  local path extension
  local -a paths
  compopt -o filenames 2>/dev/null
  mapfile -t paths < <(compgen -f -- "$cur")
  for path in "${paths[@]}"; do
    if [[ -d $path ]]; then
      COMPREPLY+=("$path")
      continue
    fi
    for extension in "$@"; do
      if [[ ${path,,} == *."$extension" ]]; then
        COMPREPLY+=("$path")
        break
      fi
    done
  done
}

# Offers what a kind of value names: "words A B", "files EXT...", "dirs" or "none".
_glintex_cli_offer() {
  case $1 in
    words) shift; _glintex_cli_words "$@" ;;
    files) shift; _glintex_cli_files "$@" ;;
    dirs)
      compopt -o filenames 2>/dev/null
      local -a folders
      mapfile -t folders < <(compgen -d -- "$cur")
      COMPREPLY+=("${folders[@]}") ;;
  esac
}

)";

// Word 1 completes the commands and glintex-cli's own options. If the command's branch set subs,
// word 2 completes the sub-commands and the form becomes "command sub". The loop skips the value
// after each option listed in kinds and counts the other words as arguments. If skip is still set
// at the end, the cursor is on an option's value. The kind expansions are left unquoted so that
// each kind splits into separate words for _glintex_cli_offer.
constexpr const char* kScriptTail = R"(
_glintex_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
  local form subs='' options='' word i start=2 skip=0
  local -A kinds=()
  local -a args=() given=()
  COMPREPLY=()
  if ((COMP_CWORD == 1)); then
    _glintex_cli_words "$_glintex_cli_commands"
    return
  fi
  form=${COMP_WORDS[1]}
  _glintex_cli_form "$form"
  if [[ -n $subs ]]; then
    if ((COMP_CWORD == 2)); then
      _glintex_cli_words "$subs"
      return
    fi
    form+=" ${COMP_WORDS[2]}"
    start=3
    _glintex_cli_form "$form"
  fi
  # The words before the cursor: options, their values, and the arguments.
  for ((i = start; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if ((skip)); then
      skip=0
    elif [[ $word == -?* ]]; then
      [[ -n ${kinds[$word]-} ]] && skip=1
    else
      given+=("$word")
    fi
  done
  if ((skip)); then
    _glintex_cli_offer ${kinds[$prev]}
  elif [[ $cur == -* ]]; then
    _glintex_cli_words "$options"
  elif ((${#given[@]} < ${#args[@]})); then
    _glintex_cli_offer ${args[${#given[@]}]}
  else
    _glintex_cli_words "$options"
  fi
}
complete -F _glintex_cli glintex-cli
)";

}  // namespace

std::string BashCompletionScript() {
  std::vector<std::string> topLevel;  // the commands, then the options of glintex-cli itself
  std::vector<std::string> ownOptions;
  std::vector<CommandWords> commands;
  for (const Command& command : CommandsInHelpOrder()) {
    CommandWords words{command.name, {}, {}};
    for (const UsageForm& form : ReadUsageForms(UsageOf(command))) {
      const SynopsisShape shape = ShapeOf(form.synopsis);
      // A form whose first word is not the command's name is the program's own synopsis. Its
      // options are added to the word-1 list after every command.
      if (shape.words.empty() || shape.words[0] != command.name) {
        // "glintex-cli --help": options of glintex-cli itself.
        for (const SynopsisOption& o : shape.options) ownOptions.push_back(o.name);
        continue;
      }
      // A literal second word is a sub-command. For example, "project create FILE.glx" files its
      // options and FILE.glx under "project create", with arguments starting at index 2.
      if (shape.words.size() > 1 && IsLiteral(shape.words[1])) {
        words.subCommands.push_back(shape.words[1]);
        AddForm(words.forms[command.name + " " + shape.words[1]], shape, 2);
      } else {
        AddForm(words.forms[command.name], shape, 1);
      }
    }
    topLevel.push_back(command.name);
    commands.push_back(std::move(words));
  }
  topLevel.insert(topLevel.end(), ownOptions.begin(), ownOptions.end());

  std::string script = kScriptHead;
  script += "_glintex_cli_commands=" + Quoted(Joined(topLevel)) + "\n\n";
  script +=
      "# Sets what one form of a command accepts: subs, the sub-commands; options;\n"
      "# kinds, what the value of each option that takes one is; args, what the\n"
      "# arguments are, in order.\n"
      "_glintex_cli_form() {\n"
      "  case $1 in\n";
  for (CommandWords& command : commands) {
    // A command with sub-commands gets a branch of its own even without a bare form.
    if (!command.subCommands.empty()) command.forms[command.name];
    // Branches come out in the map's sorted key order. Each key is a distinct case pattern, so the
    // order does not matter to bash.
    for (const auto& [name, form] : command.forms) {
      script += "    " + Quoted(name) + ")\n";
      if (name == command.name && !command.subCommands.empty()) {
        script += "      subs=" + Quoted(Joined(command.subCommands)) + "\n";
      }
      if (!form.options.empty()) script += "      options=" + Quoted(Joined(form.options)) + "\n";
      std::string kinds;
      for (const auto& [option, kind] : form.valueKinds) {
        // Each entry is written as [--opt]='kind' for a bash associative array; substr(1) below
        // drops the leading blank.
        kinds += " [" + option + "]=" + Quoted(kind);
      }
      if (!kinds.empty()) script += "      kinds=(" + kinds.substr(1) + ")\n";
      std::string args;
      for (const std::string& kind : form.argumentKinds) args += " " + Quoted(kind);
      // args is an ordered array, indexed by the number of arguments already given.
      if (!args.empty()) script += "      args=(" + args.substr(1) + ")\n";
      script += "      ;;\n";
    }
  }
  script += "  esac\n}\n";
  script += kScriptTail;
  return script;
}

}  // namespace glintex::cli
