// tips.rtf through the window's loader; the RTF reader decides RTF or plain text.
#include "check/tips_check.h"

#include "check/encoding_check.h"
#include "check/medium_report.h"
#include "check/report_words.h"
#include "check/text_faults.h"
#include "rtf/rtf_reader.h"
#include "startup/file_limits.h"
#include "startup/load_tips.h"
#include "toolkit/file_stream.h"
#include "toolkit/toolkit_error.h"

namespace check {

// Runs the window's loader on tips.rtf, then reads the file again to tell from its bytes which
// format applies. A loader error becomes a finding and the result is false, with report.tips left
// untouched. Otherwise the result is true, even when plain text earns a warning; only plain text
// goes through the encoding check.
bool checkTips(QTextDocument& tips, MediumReport& report) {
    try {
        loadTips("tips.rtf", tips);
    } catch (const ToolkitError& error) {
        report.findings.push_back(
            {Severity::Error, Group::Tips, "tips.rtf", 0, "unreadable",
             errorBoxSays(error.message()) +
                 QStringLiteral(": the tips view keeps \"Tips\"; start.inf is not read")});
        return false;
    }
    // If this second read yields nothing, an empty string stands in, so the format test below
    // still has a value to work on.
    const auto bytes =
        filestream::readAllOrNothing("tips.rtf", TipsFileLimit).value_or(std::string());
    report.tips = rtf::isRtf(bytes) ? TipsFormat::Rtf : TipsFormat::Plain;
    if (report.tips == TipsFormat::Plain) {
        checkEncoding(bytes, Group::Tips, "tips.rtf", report);
        report.findings.push_back(
            {Severity::Warning, Group::Tips, "tips.rtf", 0, "plain-text",
             startsWithByteOrderMark(bytes)
                 ? QStringLiteral("starts with a byte-order mark, not with {\\rtf: shown as plain "
                                  "text, control words and all")
                 : QStringLiteral("does not start with {\\rtf: shown as plain text")});
    }
    return true;
}

} // namespace check
