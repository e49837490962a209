// A medium in a temporary folder, with its program folder pointed at the same folder, for the
// checker's tests; pictures and archives are made by Python's PIL and zipfile.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "check/medium_check.h"
#include "platform/host_path.h"
#include "support/temp_folder.h"

class CheckMedium : public TempFolder {
public:
    CheckMedium() { hostpath::setProgramFolder(path() + "/"); }
    ~CheckMedium() { hostpath::setProgramFolder({}); }

    /// Writes the three start-up files of a minimal sound medium.
    void writeStartFiles(std::string_view tree, std::string_view inf = "Title=Test\r\n") const {
        write("tree.dat", tree);
        write("start.inf", inf);
        write("tips.rtf", "{\\rtf1\\ansi Tipps}");
    }

    /// Runs Python code (PIL as Image, zipfile, os) in the folder: pictures and archives.
    void python(const std::string& code) const {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(path()));
        process.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QString::fromStdString("from PIL import Image\nimport zipfile, os\n" + code)});
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    /// A PNG of `width` × `height` at `name`.
    void png(const std::string& name, int width, int height) const {
        python("os.makedirs(os.path.dirname('" + name +
               "') or '.', exist_ok=True)\n"
               "Image.new('RGB', (" +
               std::to_string(width) + ", " + std::to_string(height) + "), (200, 30, 30)).save('" +
               name + "')");
    }

    /// A BMP frame of `width` × `height` at `name`.
    void bmp(const std::string& name, int width, int height) const {
        python("Image.new('RGB', (" + std::to_string(width) + ", " + std::to_string(height) +
               "), (255, 255, 255)).save('" + name + "', 'BMP')");
    }

    /// vorlagen.dat holding `entries` (name, bytes).
    void archive(const std::vector<std::pair<std::string, std::string>>& entries) const {
        std::string code = "z = zipfile.ZipFile('vorlagen.dat', 'w', zipfile.ZIP_DEFLATED)\n";
        for (const auto& [name, bytes] : entries)
            code += "z.writestr('" + name + "', '" + bytes + "')\n";
        python(code + "z.close()");
    }

    check::MediumReport check(bool readEntries = true) const {
        return check::checkMedium(readEntries);
    }
};

/// The kinds of the findings at `line` of `file`, in report order.
inline std::vector<std::string> kindsAt(const check::MediumReport& report, const std::string& file,
                                        int line) {
    std::vector<std::string> kinds;
    for (const auto& f : report.findings)
        if (f.file == file && f.line == line) kinds.push_back(f.kind);
    return kinds;
}

/// True when some finding has `kind`.
inline bool hasKind(const check::MediumReport& report, const std::string& kind) {
    return std::any_of(report.findings.begin(), report.findings.end(),
                       [&](const check::Finding& f) { return f.kind == kind; });
}

/// The template entry made from `line`.
inline const check::TemplateEntry& entryAt(const check::MediumReport& report, int line) {
    const auto found = std::find_if(report.templates.begin(), report.templates.end(),
                                    [&](const check::TemplateEntry& t) { return t.line == line; });
    if (found == report.templates.end()) throw std::runtime_error("no template entry at that line");
    return *found;
}
