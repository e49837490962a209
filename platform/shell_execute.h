// The shell's "open": hands a document to the desktop's default application for its type.
#pragma once

#include "platform/windows_types.h"

#ifndef SE_ERR_ASSOCINCOMPLETE
#define SE_ERR_ASSOCINCOMPLETE 27
#endif

/// Carries out `verb` on the document `file` (a program path: cp1252, "\" or "/", "C:" for the
/// home folder; found whatever the letter case of its components). Only "open" (any letter case;
/// nullptr is the default verb, "open") is supported. `owner`, `params`, `dir` and `show` are
/// accepted as on Windows and have no effect on how a document's application starts here.
/// The result is an integer in the pointer: > 32 when the application was started (it runs
/// detached, in a session of its own); SE_ERR_FNF (2) when the file does not exist;
/// SE_ERR_ACCESSDENIED (5) when it cannot be reached; SE_ERR_NOASSOC (31) when no application is
/// associated with its type or the verb is not supported; SE_ERR_ASSOCINCOMPLETE (27) when the
/// associated application could not be started.
HINSTANCE ShellExecuteA(HWND owner, const char* verb, const char* file, const char* params,
                        const char* dir, int show);
