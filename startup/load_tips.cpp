// The tips text: RTF first, plain text when the reader rejects it.
#include "startup/load_tips.h"

#include <QTextDocument>

#include "toolkit/ansi_text.h"
#include "toolkit/file_stream.h"
#include "toolkit/messages.h"
#include "toolkit/rtf/rtf_reader.h"
#include "toolkit/toolkit_error.h"

void loadTips(std::string_view fileName, QTextDocument& tips) {
    const auto bytes = filestream::readAllOrNothing(fileName);
    if (!bytes) throw ToolkitError(QString::fromUtf8(messages::StreamLoadFailed));
    if (rtf::read(*bytes, tips)) return;
    // Plain text ends at the first NUL, as the rich-text control reads it.
    const std::string_view text(bytes->data(), std::min(bytes->size(), bytes->find('\0')));
    tips.setPlainText(ansi::toDisplay(text));
}
