// A whole medium checked in the order the start window's start-up sequence reads it.
#pragma once

#include "check/medium_report.h"

namespace check {

/// Checks the medium in the current folder; shots and vorlagen.dat come from
/// hostpath::programFolder(). The options (TemplatePath among them) take effect only when the
/// start-up sequence would reach them, as in the window. With `readEntries`, every archive entry
/// that a template comes from is read too, to find the ones that cannot be read or held (the
/// library scans its directory per read, so this is slow on archives of many thousand
/// entries). With `sourceUtf8`, tree.dat is taken as its author's UTF-8 and checked as its
/// cp1252 conversion. Needs a QGuiApplication.
MediumReport checkMedium(bool readEntries = false, bool sourceUtf8 = false);

} // namespace check
