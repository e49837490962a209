// The tips text as the window loads it.
#pragma once

class QTextDocument;

namespace check {

struct MediumReport;

/// Loads "tips.rtf" from the current folder into `tips` with the window's loader and records
/// whether it is shown as RTF or as plain text. Returns false when loading fails, which ends
/// the start-up sequence before the options.
bool checkTips(QTextDocument& tips, MediumReport& report);

} // namespace check
