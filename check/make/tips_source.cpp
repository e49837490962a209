// The author's tips file, copied under a fixed name into a private folder and converted there,
// so its name never reaches a converter's command line; the result is read as the window reads
// tips.rtf.
#include "check/make/tips_source.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <system_error>

#include "check/make/make_error.h"
#include "platform/file_reading.h"
#include "platform/process_group.h"
#include "rtf/rtf_reader.h"
#include "startup/file_limits.h"

namespace make {
namespace {

// A converter's first start on a busy machine takes tens of seconds (LibreOffice sets up its
// profile); one that has not finished in five minutes never will.
constexpr std::chrono::minutes kConversionTime{5};
// An office document with its pictures: far beyond any tips text, still held in memory.
constexpr std::uint64_t kSourceLimit = std::uint64_t{256} << 20;

constexpr const char* kWindowReads = "the window reads as tips";
constexpr const char* kMakeReads = "start-make reads as a tips source";

enum class Kind { Rtf, Markdown, Html, Office };

struct Tool {
    const char* program;
    const char* name; // for the author
};

constexpr Tool kPandoc{"pandoc", "pandoc"};
constexpr Tool kOffice{"soffice", "LibreOffice (soffice)"};

MakeError fault(const std::string& hostPath, const std::string& what) {
    return MakeError("tips file " + hostPath + ": " + what);
}

std::string extensionOf(const std::string& hostPath) {
    const std::size_t slash = hostPath.find_last_of('/');
    const std::size_t dot = hostPath.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = hostPath.substr(dot + 1);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

Kind kindOf(const std::string& hostPath, const std::string& extension) {
    if (extension == "rtf") return Kind::Rtf;
    if (extension == "md" || extension == "markdown") return Kind::Markdown;
    if (extension == "html" || extension == "htm") return Kind::Html;
    if (extension == "odt" || extension == "docx") return Kind::Office;
    throw fault(hostPath, "start-make takes tips as RTF, Markdown (.md, .markdown), ODT, DOCX or "
                          "HTML (.html, .htm), told apart by the file name's ending");
}

// Hostile until fstat says otherwise: a FIFO or device is refused at once, a file read no
// further than the size seen at open and `limit`. Errors name the author's file.
std::string readBounded(const std::string& path, std::uint64_t limit, const std::string& named,
                        const std::string& what, const char* whoseLimit) {
    filereading::Descriptor file;
    std::uint64_t size = 0;
    if (const int error = filereading::openRegular(path, file, size)) {
        if (error == EISDIR) throw fault(named, what + " is a folder");
        if (error == filereading::NotARegularFile)
            throw fault(named, what + " is no regular file (a FIFO, device or socket)");
        throw fault(named, "cannot open " + what + ": " + std::generic_category().message(error));
    }
    if (size > limit)
        throw fault(named, what + " is " + std::to_string(size) + " bytes, more than " +
                               whoseLimit + " (" + std::to_string(limit) + ")");
    std::string bytes;
    if (const int error = filereading::readUpTo(file.fd, size, bytes))
        throw fault(named, "cannot read " + what + ": " + std::generic_category().message(error));
    return bytes;
}

void writeCopy(const QString& path, const std::string& bytes, const std::string& hostPath) {
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        copy.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes) || !copy.flush())
        throw fault(hostPath,
                    "cannot copy it into a temporary folder: " + copy.errorString().toStdString());
}

QString lastWords(QProcess& process) {
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    const QString last = said.section(u'\n', -1).trimmed();
    return last.isEmpty() ? QString() : QStringLiteral(": ") + last.left(300);
}

void run(const Tool& tool, const QStringList& arguments, const QString& folder,
         std::chrono::milliseconds limit, const std::string& hostPath) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool.program));
    if (program.isEmpty())
        throw fault(hostPath, std::string(tool.name) + " is needed to convert it and is not "
                                                       "installed (not found on PATH)");
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    processgroup::startInOwnGroup(process);
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw fault(hostPath, std::string(tool.name) +
                                  " could not be started: " + process.errorString().toStdString());
    if (!process.waitForFinished(static_cast<int>(limit.count()))) {
        processgroup::killGroup(process);
        throw fault(hostPath, std::string(tool.name) + " did not finish converting it within " +
                                  std::to_string(limit.count() / 1000) + " s and was stopped");
    }
    if (process.exitStatus() != QProcess::NormalExit)
        throw fault(hostPath, std::string(tool.name) + " crashed converting it" +
                                  lastWords(process).toStdString());
    if (process.exitCode() != 0)
        throw fault(hostPath, std::string(tool.name) + " failed to convert it (exit status " +
                                  std::to_string(process.exitCode()) + ")" +
                                  lastWords(process).toStdString());
}

// Markdown and HTML through pandoc, sandboxed: it reads no file and fetches nothing beyond the
// copy (a picture named in the text stays a link). ODT and DOCX through LibreOffice, which
// keeps the author's fonts, sizes and colours, with a profile of its own.
QString convert(Kind kind, const QString& source, const QTemporaryDir& folder,
                std::chrono::milliseconds limit, const std::string& hostPath) {
    if (kind == Kind::Office) {
        const QString profile = QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile")))
                                    .toString(QUrl::FullyEncoded);
        run(kOffice,
            {QStringLiteral("--headless"), QStringLiteral("--norestore"),
             QStringLiteral("--nolockcheck"), QStringLiteral("--nologo"),
             QStringLiteral("--nodefault"), QStringLiteral("-env:UserInstallation=") + profile,
             QStringLiteral("--convert-to"), QStringLiteral("rtf"), QStringLiteral("--outdir"),
             QStringLiteral("out"), source},
            folder.path(), limit, hostPath);
        return folder.filePath(QStringLiteral("out/") + QFileInfo(source).completeBaseName() +
                               QStringLiteral(".rtf"));
    }
    run(kPandoc,
        {QStringLiteral("--sandbox"), QStringLiteral("-s"), QStringLiteral("-f"),
         kind == Kind::Markdown ? QStringLiteral("markdown") : QStringLiteral("html"),
         QStringLiteral("-t"), QStringLiteral("rtf"), QStringLiteral("-o"),
         QStringLiteral("converted.rtf"), source},
        folder.path(), limit, hostPath);
    return folder.filePath(QStringLiteral("converted.rtf"));
}

// The window's own reader decides: what it shows is what the author gets.
void proveItShows(const std::string& rtf, const std::string& hostPath) {
    QTextDocument shown;
    if (!rtf::isRtf(rtf) || !rtf::read(rtf, shown))
        throw fault(hostPath, "it is no RTF the window reads (it must start with {\\rtf)");
    if (shown.toPlainText().trimmed().isEmpty())
        throw fault(hostPath, "the window's RTF reader finds no text in it");
}

} // namespace

std::string tipsRtf(const std::string& hostPath) {
    return tipsRtf(hostPath, kConversionTime);
}

std::string tipsRtf(const std::string& hostPath, std::chrono::milliseconds limit) {
    const std::string extension = extensionOf(hostPath);
    const Kind kind = kindOf(hostPath, extension);
    if (kind == Kind::Rtf) {
        std::string rtf = readBounded(hostPath, TipsFileLimit, hostPath, "it", kWindowReads);
        proveItShows(rtf, hostPath);
        return rtf;
    }
    const std::string bytes = readBounded(hostPath, kSourceLimit, hostPath, "it", kMakeReads);
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw fault(hostPath,
                    "no temporary folder to convert it in: " + folder.errorString().toStdString());
    const QString source = QStringLiteral("tips.") + QString::fromLatin1(extension);
    writeCopy(folder.filePath(source), bytes, hostPath);
    const QString converted = convert(kind, source, folder, limit, hostPath);
    if (!QFileInfo::exists(converted)) throw fault(hostPath, "the converter wrote no RTF of it");
    std::string rtf =
        readBounded(converted.toStdString(), TipsFileLimit, hostPath, "its RTF", kWindowReads);
    proveItShows(rtf, hostPath);
    return rtf;
}

} // namespace make
