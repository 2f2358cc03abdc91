// Steps of `glintex-cli edit` that run the editor's adjustment dialogs and
// the Effects window through the main window's buttons: the scripted user
// moves the dialog's controls through their handlers and closes it with OK,
// Cancel or Close, so the undo history grows exactly as on screen.
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "cli/AdjustmentArgs.h"
#include "cli/Command.h"
#include "cli/EditSession.h"
#include "cli/EditStep.h"
#include "effects/EffectList.h"

namespace glintex::cli {
namespace {

// Whether the step's last word is "cancel"; removes it from `words`.
bool TakeCancel(std::vector<std::string>& words) {
  // The cancel word counts only after the step's name, and only once. ["brightness", "40",
  // "cancel"] becomes ["brightness", "40"] and the function returns true; a step word on its own
  // is left as it is.
  if (words.size() < 2 || words.back() != "cancel") return false;
  words.pop_back();
  return true;
}

// Clicks the main window's `button` while `user` answers the dialog of kind
// `Dialog` it shows.
template <class Dialog, class User>
void ClickWithUser(EditSession& session, const std::string& step, void (MainForm::*button)(),
                   User user) {
  // RequireEditorPage is asked first, with the step's name, before any hook is set or any button
  // is clicked.
  session.RequireEditorPage(step);
  // The hook sees every dialog model shown during the click. Only a model of kind Dialog is handed
  // to `user`; any other gets no answer. The hook captures `user` by reference, which holds
  // because the hook is cleared before this function returns.
  session.ui().modal = [&](DialogModel& model) {
    if (auto* dialog = dynamic_cast<Dialog*>(&model)) user(*dialog);
  };
  // The next dialog, of whatever step, starts unscripted again.
  struct Unscript {
    EditSession& session;
    // The destructor runs whether Run returns or throws, so a failing step cannot leave its hook
    // to answer a later step's dialog.
    ~Unscript() { session.ui().modal = nullptr; }
  } unscript{session};
  // The button handler runs inside session.Run, so the dialog it opens reaches the hook above.
  session.Run({}, [&] { (session.form().*button)(); });
}

// An adjustment dialog: `user` sets its controls, then OK or Cancel.
template <class Dialog, class User>
void RunDialogStep(EditSession& session, const std::string& step, void (MainForm::*button)(),
                   bool cancel, User user) {
  // The controls are set first and the dialog is closed afterwards, in the order a user would
  // follow. The OK and Cancel handlers then do the applying or discarding.
  ClickWithUser<Dialog>(session, step, button, [&](Dialog& dialog) {
    user(dialog);
    if (cancel) {
      dialog.OnCancelClicked();
    } else {
      dialog.OnOkClicked();
    }
  });
}

// "brightness P [cancel]" and "contrast P [cancel]".
template <class Dialog, void (MainForm::*button)()>
EditAction ParseSliderStep(const StepText& step) {
  // The words are copied so that TakeCancel can shorten them without changing the step. The button
  // is a template argument, so one parser serves both Brightness and Contrast.
  std::vector<std::string> words = step.words;
  const bool cancel = TakeCancel(words);
  if (words.size() != 2) {
    throw UsageError{"step \"" + step.argument + "\" takes a value from -255 to 255 and " +
                     "optionally \"cancel\""};
  }
  const std::string name = words[0];
  // The value is checked here, when the step is parsed, so a wrong P is reported before the
  // session runs the step. The returned action keeps its own copies of name, p and cancel.
  const int p = AdjustmentValue(words[1], name);
  return [name, p, cancel](EditSession& session) {
    RunDialogStep<Dialog>(session, name, button, cancel, [p](Dialog& dialog) { dialog.SetSliderPosition(p); });
  };
}

EditAction ParseRgb(const StepText& step) {
  std::vector<std::string> words = step.words;
  const bool cancel = TakeCancel(words);
  if (words.size() != 2) {
    throw UsageError{"step \"" + step.argument + "\" takes R,G,B and optionally \"cancel\""};
  }
  // words[1] is the whole "R,G,B" word, for example "10,-5,+3"; RgbValues checks all three parts.
  const effects::RgbOffset offset = RgbValues(words[1]);
  return [offset, cancel](EditSession& session) {
    RunDialogStep<RgbValuesDialog>(session, "rgb", &MainForm::OnRgbValuesClicked, cancel,
                                   [offset](RgbValuesDialog& dialog) {
                                     dialog.SetBar(RgbValuesDialog::Bar::Red, offset.red);
                                     dialog.SetBar(RgbValuesDialog::Bar::Green, offset.green);
                                     dialog.SetBar(RgbValuesDialog::Bar::Blue, offset.blue);
                                   });
  };
}

EditAction ParseSwap(const StepText& step) {
  std::vector<std::string> words = step.words;
  const bool cancel = TakeCancel(words);
  if (words.size() < 2) {
    throw UsageError{"step \"swap\" needs one or more of RBG, BGR, BRG, GRB, GBR"};
  }
  std::vector<int> radios;
  for (std::size_t i = 1; i < words.size(); ++i) {
    // Each MODE is parsed when the step is read. Its ChannelSwap value is passed as the radio
    // index, and the clicks are made in the order the modes are given.
    radios.push_back(static_cast<int>(SwapMode(words[i])));
  }
  return [radios, cancel](EditSession& session) {
    RunDialogStep<SwapColorsDialog>(session, "swap", &MainForm::OnSwapColorsClicked, cancel,
                                    [&radios](SwapColorsDialog& dialog) {
                                      // The lambda refers to the action's own copy of radios,
                                      // which lives for as long as the action runs.
                                      for (const int radio : radios) dialog.OnRadioClicked(radio);
                                    });
  };
}

EditAction ParseEffect(const StepText& step) {
  if (step.words.size() < 3) {
    throw UsageError{"step \"effect\" needs an effect name and a strength"};
  }
  // The strength is the last word, and the name is everything between the step's name and the
  // strength. That is why at least three words are needed.
  const std::string& typed = step.words.back();
  int v = 0;
  // from_chars must use the whole word: "7x" and "" fail, as does a value outside the strength
  // bounds.
  const auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), v);
  if (ec != std::errc() || end != typed.data() + typed.size() || v < effects::kEffectStrengthMin ||
      v > effects::kEffectStrengthMax) {
    throw UsageError{"the strength of step \"effect\" must be a whole number from 0 to 10, not \"" +
                     typed + "\""};
  }
  std::string name;
  for (std::size_t i = 1; i + 1 < step.words.size(); ++i) {
    // Name words are joined with single blanks, so the words ["effect", "A", "B", "7"] give the
    // name "A B" and the strength 7.
    name += (i > 1 ? " " : "") + step.words[i];
  }
  const std::string upper = effects::EffectUpperName(name);
  // The name is checked against the effect list when the step is parsed, and the error message
  // lists every name.
  if (!effects::IsEffectName(upper)) {
    throw UsageError{"unknown effect \"" + name + "\"; use one of " + EffectNameList()};
  }
  return [upper, v](EditSession& session) {
    ClickWithUser<EffectsDialog>(
        session, "effect", &MainForm::OnEffectsClicked, [&](EffectsDialog& window) {
          const std::vector<std::string>& items = window.effectNames();
          // Matching uses EffectUpperName on both sides, so the case typed does not matter. Every
          // entry that matches is selected.
          for (std::size_t i = 0; i < items.size(); ++i) {
            if (effects::EffectUpperName(items[i]) == upper) {
              window.OnEffectSelected(static_cast<int>(i));
            }
          }
          // The strength is set after selecting, then Apply and Close run in that order, so the
          // effect is applied once before the window shuts.
          window.SetStrength(v);
          window.OnApplyClicked();
          window.OnCloseClicked();
        });
  };
}

// Each registrar adds the step's name, synopsis, help text, an order number and its parser. The
// parser runs when the step is read and returns the action that is run later on the session.
const EditStepRegistrar kBrightness{
    {"brightness", "brightness P [cancel]",
     "the Brightness dialog with its bar at P (-255..255),\nclosed with OK or Cancel", 40,
     ParseSliderStep<BrightnessDialog, &MainForm::OnBrightnessClicked>}};
const EditStepRegistrar kContrast{
    {"contrast", "contrast P [cancel]",
     "the Contrast dialog with its bar at P (-255..255),\nclosed with OK or Cancel", 41,
     ParseSliderStep<ContrastDialog, &MainForm::OnContrastClicked>}};
const EditStepRegistrar kRgb{{"rgb", "rgb R,G,B [cancel]",
                              "the RGB Values dialog with its bars at R, G, B\n"
                              "(each -255..255), closed with OK or Cancel",
                              42, ParseRgb}};
const EditStepRegistrar kSwap{{"swap", "swap MODE... [cancel]",
                               "the Swap Colors dialog, one radio click per MODE\n"
                               "(RBG, BGR, BRG, GRB, GBR; a click on the radio\n"
                               "already checked does nothing), closed with OK or\n"
                               "Cancel",
                               43, ParseSwap}};
const EditStepRegistrar kEffect{{"effect", "effect NAME V",
                                 "the Effects window: entry NAME (any case, blanks\n"
                                 "allowed) at strength V (0..10), Apply, Close",
                                 44, ParseEffect}};

}  // namespace
}  // namespace glintex::cli
