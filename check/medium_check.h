// A whole medium checked in the order the start window's start-up sequence reads it.
#pragma once

#include "check/medium_report.h"

namespace check {

/// Checks the medium in the current folder; shots and vorlagen.dat come from
/// hostpath::programFolder(). The options (TemplatePath among them) take effect only when the
/// start-up sequence would reach them, as in the window. With `readEntries`, every archive entry
/// that a template comes from is read too, to find the ones that cannot be read or held (the
/// library scans its directory per read, so this is slow on archives of many thousand
/// entries). Needs a QGuiApplication.
MediumReport checkMedium(bool readEntries = false);

} // namespace check
