#pragma once
// The seam through which tests make the disk fail. Every call that creates
// or changes a file or folder (FileWrites.h) is one write step and asks
// TakeWriteStep() first; a test arms steps, counted from the arming, to
// fail with an error number of its choice or to kill the process there, and
// so can run a whole export failing at step 1, 2, 3, ... to the last.
// Unarmed, a step costs an atomic increment and a few loads.

namespace glintex {

// What an armed step does.
enum class WriteFaultAction { Fail, Kill };

// Disarms everything and arms step `step` (1 is the next one): it fails
// with `error`, or with Kill the process ends there by SIGKILL, as a power
// cut or `kill -9` would end it.
void ArmWriteFault(long step, WriteFaultAction action, int error = 0);
// Arms one more step, counted from the same arming (up to four in all).
void AddWriteFault(long step, WriteFaultAction action, int error = 0);
// No step fails; the count starts again from 0.
void DisarmWriteFaults();
// The write steps taken since the last arming or disarming.
long WriteStepsTaken();

// Counts one step: 0, or the error number the step must fail with.
int TakeWriteStep();

}  // namespace glintex
