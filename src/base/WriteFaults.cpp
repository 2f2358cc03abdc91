#include "base/WriteFaults.h"

#include <signal.h>

#include <array>
#include <atomic>
#include <stdexcept>

namespace glintex {
namespace {

// Steps may be taken on several threads at once (pictures are encoded and
// written on two), so the count and the armed steps are atomic.
struct ArmedStep {
  std::atomic<long> step{0};  // 0: not armed
  std::atomic<int> error{0};
  std::atomic<bool> kill{false};
};

std::atomic<long> stepsTaken{0};
std::array<ArmedStep, 4> armedSteps;

}  // namespace

void ArmWriteFault(long step, WriteFaultAction action, int error) {
  DisarmWriteFaults();
  AddWriteFault(step, action, error);
}

void AddWriteFault(long step, WriteFaultAction action, int error) {
  for (ArmedStep& armed : armedSteps) {
    if (armed.step != 0) continue;
    armed.error = error;
    armed.kill = action == WriteFaultAction::Kill;
    armed.step = step;
    return;
  }
  throw std::logic_error("at most four write steps are armed at once");
}

void DisarmWriteFaults() {
  for (ArmedStep& armed : armedSteps) armed.step = 0;
  stepsTaken = 0;
}

long WriteStepsTaken() { return stepsTaken.load(); }

int TakeWriteStep() {
  const long step = stepsTaken.fetch_add(1) + 1;
  for (const ArmedStep& armed : armedSteps) {
    if (armed.step.load(std::memory_order_relaxed) != step) continue;
    if (armed.kill) ::raise(SIGKILL);
    return armed.error;
  }
  return 0;
}

}  // namespace glintex
