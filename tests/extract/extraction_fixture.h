// A home folder and an archive made by `zip` for the extraction tests.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "support/recording_seam.h"

/// Each test gets its own HOME (so the extraction folder lands in it) and a folder where
/// `zip` makes the archive; dialogs are recorded instead of shown.
class ExtractionTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* home = std::getenv("HOME")) m_previousHome = home;
        setenv("HOME", m_home.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        if (m_previousHome) setenv("HOME", m_previousHome->c_str(), 1);
    }

    std::filesystem::path home() const { return m_home.path().toStdString(); }
    /// ~/programme/mustervorlagen, the host folder of the copies.
    std::filesystem::path copies() const { return home() / "programme" / "mustervorlagen"; }

    /// Makes vorlagen.dat with `zip -r` from the named entries ("Sub/Name" makes folders) and
    /// returns its path.
    std::string makeArchive(const std::map<std::string, std::string>& entries) const {
        const std::filesystem::path staging = std::filesystem::path(m_work.path().toStdString());
        const std::filesystem::path content = staging / "content";
        std::filesystem::remove_all(content);
        for (const auto& [name, bytes] : entries)
            writeFile(content / name, bytes);
        const std::string archive = (staging / "vorlagen.dat").string();
        std::filesystem::remove(archive);
        const std::string command =
            "cd '" + content.string() + "' && zip -q -r '" + archive + "' .";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return archive;
    }

    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::optional<std::string> readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    /// The names in the copies folder, hidden ones included.
    std::set<std::string> copyNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(copies()))
            names.insert(entry.path().filename().string());
        return names;
    }

    RecordingSeam screen;

private:
    QTemporaryDir m_home;
    QTemporaryDir m_work;
    std::optional<std::string> m_previousHome;
};
