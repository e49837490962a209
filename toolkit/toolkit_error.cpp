// Toolkit failures and the system's reasons.
#include "toolkit/toolkit_error.h"

#include <cstring>

#include "platform/host_path.h"
#include "toolkit/messages.h"

// Builds exceptions whose text fills a message template with the absolute path and the system's
// reason; the UTF-8 copy is a member, so the pointer what() returns lasts as long as the object.
ToolkitError::ToolkitError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

ToolkitError ToolkitError::openFailed(std::string_view hostPath, int error) {
    return ToolkitError(
        QString::fromUtf8(messages::FOpenError)
            .arg(QString::fromStdString(hostpath::absolute(hostPath)), systemReason(error)));
}

ToolkitError ToolkitError::createFailed(std::string_view hostPath, int error) {
    return ToolkitError(
        QString::fromUtf8(messages::FCreateError)
            .arg(QString::fromStdString(hostpath::absolute(hostPath)), systemReason(error)));
}

QString systemReason(int error) {
    QString reason = QString::fromLocal8Bit(std::strerror(error));
    // The empty test must come first, as back() needs a character; "Denied. \r\n" loses four and
    // ends as "Denied".
    while (!reason.isEmpty() && (reason.back() == u' ' || reason.back() == u'\r' ||
                                 reason.back() == u'\n' || reason.back() == u'.'))
        reason.chop(1);
    return reason;
}
