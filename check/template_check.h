// Every template entry followed as the window's open and preview actions follow it.
#pragma once

#include <string>

class CatalogueModel;

namespace check {

struct MediumReport;

/// Turns each entry of `catalogue` into its template, template file and preview with the
/// window's template reference, with `templatePath` as the template folder, finds where opening
/// would take the template from, whether selecting it beeps, and what its preview shows; records
/// the faults. With `readEntries`, every archive entry found is also read as extraction reads it.
void checkTemplates(const CatalogueModel& catalogue, const std::string& templatePath,
                    bool readEntries, MediumReport& report);

} // namespace check
