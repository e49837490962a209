// Room on the main thread's stack for catalogues nested very deep.
#pragma once

/// Raises the soft stack limit of the process to DeepStackBytes (at most the hard limit): the
/// tree control lays out expanded entries with one stack frame per level, so a catalogue
/// expanded a hundred thousand levels deep needs tens of megabytes. Call first in main().
void reserveDeepStack();

/// Puts back the stack limit the process started with; for applications started from it,
/// which must not inherit the raised limit. Safe to call between fork and exec.
void restoreStartingStackLimit();
