// The names a flat medium can hold: each template and preview once, whatever the letter case.
#pragma once

#include "check/make/catalogue_plan.h"

namespace make {

/// Refuses, in one MakeError listing every fault with the source files concerned: names that
/// cp1252 cannot write or a stick cannot keep, names with "[" or "]" (the window cuts the entry
/// there), names of the medium's own files, and two templates, or two previews, whose names
/// differ only in letter case.
void checkNames(const CataloguePlan& plan);

/// The medium's own files, which no template may be named as (upper case).
bool isMediumFileName(const std::string& name);

} // namespace make
