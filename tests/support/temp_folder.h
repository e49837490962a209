// A temporary folder that is the current folder while it lives, with helpers to fill it.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~TempFolder() { QDir::setCurrent(m_previous); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return m_dir.path().toStdString(); }
    /// Writes `bytes` to `name` (relative to the folder), making folders on the way.
    void write(const std::string& name, std::string_view bytes) const {
        const std::string full = path() + "/" + name;
        QDir().mkpath(QString::fromStdString(full.substr(0, full.find_last_of('/'))));
        std::ofstream(full, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};
