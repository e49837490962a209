// The tips text: RTF first, plain text when the reader rejects it.
#include "startup/load_tips.h"

#include "rtf/rtf_reader.h"
#include "startup/file_limits.h"
#include "toolkit/file_stream.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

void loadTips(std::string_view fileName, QTextDocument& tips) {
    const auto bytes = filestream::readAllOrNothing(fileName, TipsFileLimit);
    if (!bytes) throw ToolkitError(QString::fromUtf8(messages::StreamLoadFailed));
    if (!rtf::read(*bytes, tips)) rtf::readPlainText(*bytes, tips);
}
