// A toolkit failure: thrown where it happens, shown once by the handler guard.
#pragma once

#include <QString>
#include <exception>
#include <string_view>

class ToolkitError : public std::exception {
public:
    explicit ToolkitError(QString message);
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    /// "Datei %s kann nicht geöffnet werden. %s" for a host path and an errno value.
    static ToolkitError openFailed(std::string_view hostPath, int error);
    /// "Datei "%s" kann nicht erstellt werden. %s" for a host path and an errno value.
    static ToolkitError createFailed(std::string_view hostPath, int error);

private:
    QString m_message;
    QByteArray m_utf8;
};

/// The system's description of `error`, less trailing blanks, line breaks and full stops.
QString systemReason(int error);
