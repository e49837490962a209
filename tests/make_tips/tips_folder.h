// A folder for tips files and stand-in converters, and the window's view of converted tips.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTextDocument>
#include <string>

#include "check/make/make_error.h"
#include "check/make/tips_source.h"
#include "rtf/rtf_reader.h"
#include "support/temp_folder.h"

/// The text the window's tips view shows for `rtf`; empty when it is no RTF.
inline QString shownText(const std::string& rtf) {
    QTextDocument document;
    return rtf::read(rtf, document) ? document.toPlainText() : QString();
}

/// The MakeError's message for converting `path`, or "(no error)".
inline std::string failureOf(const std::string& path,
                             std::chrono::milliseconds limit = std::chrono::minutes(5)) {
    try {
        make::tipsRtf(path, limit);
    } catch (const make::MakeError& error) {
        return error.what();
    }
    return "(no error)";
}
