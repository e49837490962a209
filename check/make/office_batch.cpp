// One LibreOffice process converts every office template; its "convert ... -> ..." lines,
// printed as each file is loaded, tell which files are done, and a file it hangs over is
// named, the process killed with its children, and the rest converted by a new one.
#include "check/make/office_batch.h"

#include "check/make/preview_kind.h"
#include "check/make/template_reading.h"
#include "platform/process_group.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>

namespace make {

namespace {

constexpr int kDiedOfSignal = 128;

using Clock = std::chrono::steady_clock;

const std::string kConvertLine = "convert ";
const std::string kLoadFailure = "Error: source file could not be loaded";

std::string stagedName(std::size_t staged, const std::string& extension) {
    return std::to_string(staged) + "." + extension;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A PDF ends with its %%EOF marker: one that lacks it is still being written.
bool pdfComplete(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() < 5) return false;
    file.seek(std::max<qint64>(0, file.size() - 64));
    return file.readAll().contains("%%EOF");
}

} // namespace

struct OfficeBatch::Staged {
    std::size_t job = 0;
    std::string path;    ///< the private copy; empty when the template could not be copied
    std::string failure; ///< why it could not be copied
    std::string message; ///< what LibreOffice said about it
    bool settled = false;
};

/// What one LibreOffice process has told so far about its files (`pending`, in order).
struct OfficeBatch::Pass {
    std::vector<std::size_t> pending;
    std::size_t next = 0;                 ///< the first of `pending` it has not named yet
    std::optional<std::size_t> exporting; ///< named, and its PDF being written
    Clock::time_point lastNews = Clock::now();
    bool heard = false; ///< it has named a file or a failure to load one
    std::string partLine;
};

OfficeBatch::OfficeBatch(const std::vector<OfficeFile>& files, std::chrono::seconds perFile)
    : m_perFile(perFile) {
    const bool folders = m_folder.isValid() && QDir(m_folder.path()).mkpath("in") &&
                         QDir(m_folder.path()).mkpath("out");
    for (const auto& file : files) {
        Staged staged{file.job, {}, {}, {}, false};
        const std::string path = (m_folder.path() + "/in/").toStdString() +
                                 stagedName(m_staged.size(), extensionOf(file.source));
        try {
            const std::string bytes = readTemplate(file.source);
            QFile copy(QString::fromStdString(path));
            if (!folders || !copy.open(QIODevice::WriteOnly) ||
                copy.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                    static_cast<qint64>(bytes.size()))
                throw std::runtime_error("it could not be copied into a temporary folder");
            staged.path = path;
        } catch (const std::bad_alloc&) {
            staged.failure = "there was not enough memory to read it";
        } catch (const std::exception& error) {
            staged.failure = error.what();
        }
        m_staged.push_back(std::move(staged));
    }
}

OfficeBatch::~OfficeBatch() {
    if (m_process) processgroup::killGroup(*m_process);
}

std::string OfficeBatch::pdfOf(std::size_t staged) const {
    return (m_folder.path() + "/out/").toStdString() + stagedName(staged, "pdf");
}

void OfficeBatch::settle(std::size_t staged, const OfficeBatchEvents& events) {
    Staged& file = m_staged[staged];
    if (file.settled) return;
    file.settled = true;
    if (QFile(QString::fromStdString(pdfOf(staged))).size() > 0)
        events.converted(file.job, pdfOf(staged));
    else
        events.failed(file.job, "LibreOffice could not convert it" +
                                    (file.message.empty() ? "" : ": " + file.message));
}

void OfficeBatch::run(const OfficeBatchEvents& events) {
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < m_staged.size(); ++i) {
        if (m_staged[i].path.empty()) {
            m_staged[i].settled = true;
            events.failed(m_staged[i].job, m_staged[i].failure);
        } else {
            left.push_back(i);
        }
    }
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        for (const std::size_t i : left) {
            m_staged[i].settled = true;
            events.failed(m_staged[i].job, "LibreOffice (soffice) is not installed");
        }
        return;
    }
    while (!left.empty())
        runPass(soffice.toStdString(), left, events);
}

bool OfficeBatch::startPass(const std::string& soffice, const std::vector<std::size_t>& files) {
    // A profile of its own each time: the user's may be in use or broken, and a killed
    // process may have left this one's locked.
    const QString profile = m_folder.path() + "/profile-" + QString::number(++m_passes);
    QStringList arguments{"-env:UserInstallation=" +
                              QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded),
                          "--headless",
                          "--norestore",
                          "--convert-to",
                          "pdf",
                          "--outdir",
                          m_folder.path() + "/out"};
    for (const std::size_t i : files)
        arguments << QString::fromStdString(m_staged[i].path);
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    processgroup::startInOwnGroup(*m_process);
    m_process->start(QString::fromStdString(soffice), arguments, QIODevice::ReadOnly);
    return m_process->waitForStarted(-1);
}

void OfficeBatch::runPass(const std::string& soffice, std::vector<std::size_t>& left,
                          const OfficeBatchEvents& events) {
    Pass pass{left, 0, std::nullopt, Clock::now(), false, {}};
    left.clear();
    if (!startPass(soffice, pass.pending)) {
        const std::string why = m_process->errorString().toStdString();
        for (const std::size_t i : pass.pending) {
            m_staged[i].settled = true;
            events.failed(m_staged[i].job, "LibreOffice (soffice) could not be started: " + why);
        }
        m_process.reset();
        return;
    }
    const bool ended = follow(pass, events);
    // The launcher outlives a crash of its office process and reports it as a status of 128
    // and the signal's number.
    const bool crashed = ended && (m_process->exitStatus() == QProcess::CrashExit ||
                                   m_process->exitCode() >= kDiedOfSignal);
    m_process.reset();
    const std::string limit = std::to_string(m_perFile.count()) + " s";
    if (!ended) {
        left = blame(pass, "LibreOffice did not finish converting it in " + limit,
                     "LibreOffice did not begin converting in " + limit, events);
    } else if (crashed && pass.next < pass.pending.size()) {
        left = blame(pass, "LibreOffice stopped while converting it",
                     "LibreOffice stopped before it converted anything", events);
    } else {
        if (pass.exporting) settle(*pass.exporting, events);
        for (std::size_t k = pass.next; k < pass.pending.size(); ++k)
            settle(pass.pending[k], events);
    }
}

// Hears LibreOffice out, line by line. True once it has ended; false when it took longer than
// the limit over one file, and was killed with its children.
bool OfficeBatch::follow(Pass& pass, const OfficeBatchEvents& events) {
    const auto readLines = [&] {
        pass.partLine += m_process->readAll().toStdString();
        for (auto end = pass.partLine.find('\n'); end != std::string::npos;
             end = pass.partLine.find('\n')) {
            hear(pass, pass.partLine.substr(0, end), events);
            pass.partLine.erase(0, end + 1);
        }
    };
    while (m_process->state() != QProcess::NotRunning) {
        m_process->waitForReadyRead(50);
        readLines();
        if (events.waiting) events.waiting();
        if (m_process->state() != QProcess::NotRunning &&
            Clock::now() - pass.lastNews > m_perFile) {
            processgroup::killGroup(*m_process);
            return false;
        }
    }
    readLines();
    if (!pass.partLine.empty()) hear(pass, pass.partLine, events);
    return true;
}

void OfficeBatch::hear(Pass& pass, const std::string& line, const OfficeBatchEvents& events) {
    const auto arrow = line.find(" -> ");
    if (line.starts_with(kConvertLine) && arrow != std::string::npos) {
        const std::string source = line.substr(kConvertLine.size(), arrow - kConvertLine.size());
        const std::string name = source.substr(source.find_last_of('/') + 1);
        for (std::size_t k = pass.next; k < pass.pending.size(); ++k) {
            const std::string& staged = m_staged[pass.pending[k]].path;
            if (staged.substr(staged.find_last_of('/') + 1) != name) continue;
            // Each file is loaded only once the one before it is written.
            if (pass.exporting) settle(*pass.exporting, events);
            for (std::size_t skipped = pass.next; skipped < k; ++skipped)
                settle(pass.pending[skipped], events);
            pass.exporting = pass.pending[k];
            pass.next = k + 1;
            pass.lastNews = Clock::now();
            pass.heard = true;
            return;
        }
        return;
    }
    if (line.starts_with(kLoadFailure)) {
        if (pass.exporting) settle(*pass.exporting, events);
        pass.exporting.reset();
        if (pass.next < pass.pending.size()) {
            m_staged[pass.pending[pass.next]].message = "source file could not be loaded";
            settle(pass.pending[pass.next++], events);
        }
        pass.lastNews = Clock::now();
        pass.heard = true;
        return;
    }
    if (line.starts_with("Error:")) {
        // Said while writing the PDF of the file last named, or while loading the next one.
        const std::optional<std::size_t> about = pass.exporting ? pass.exporting
                                                 : pass.next < pass.pending.size()
                                                     ? std::optional(pass.pending[pass.next])
                                                     : std::nullopt;
        if (about) m_staged[*about].message = trimmed(line.substr(6));
    }
}

// The file LibreOffice was busy with when it hung or died fails with `reason`; the files
// after it are returned, to be converted by a new process. When it twice in a row says
// nothing before it hangs or dies, LibreOffice itself is at fault, not the file, and every
// file left fails with `silentReason`.
std::vector<std::size_t> OfficeBatch::blame(Pass& pass, const std::string& reason,
                                            const std::string& silentReason,
                                            const OfficeBatchEvents& events) {
    m_silentStops = pass.heard ? 0 : m_silentStops + 1;
    if (m_silentStops >= 2) {
        for (std::size_t k = pass.next; k < pass.pending.size(); ++k) {
            m_staged[pass.pending[k]].settled = true;
            events.failed(m_staged[pass.pending[k]].job, silentReason);
        }
        return {};
    }
    std::optional<std::size_t> culprit;
    if (pass.exporting && !pdfComplete(pdfOf(*pass.exporting))) {
        culprit = pass.exporting;
    } else {
        if (pass.exporting) settle(*pass.exporting, events);
        if (pass.next < pass.pending.size()) culprit = pass.pending[pass.next++];
    }
    if (culprit) {
        m_staged[*culprit].settled = true;
        events.failed(m_staged[*culprit].job, reason);
    }
    return {pass.pending.begin() + static_cast<std::ptrdiff_t>(pass.next), pass.pending.end()};
}

} // namespace make
