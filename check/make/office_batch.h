// Office templates converted to PDF by one LibreOffice process for all of them.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace make {

/// An office template to convert: the caller's job number, and the template (a host path).
struct OfficeFile {
    std::size_t job = 0;
    std::string source;
};

/// What a batch tells as it goes, on the calling thread.
struct OfficeBatchEvents {
    /// The job's PDF is complete at `hostPdf` (kept until the batch is destroyed).
    std::function<void(std::size_t job, const std::string& hostPdf)> converted;
    /// The job has no PDF, and why.
    std::function<void(std::size_t job, const std::string& reason)> failed;
    /// Called every few milliseconds while LibreOffice works.
    std::function<void()> waiting;
};

class OfficeBatch {
public:
    /// Copies each file, read the hostile way, into a private folder under a name of its
    /// number and extension (no two collide, none reads as an option); a file that cannot be
    /// read fails at run(). `perFile` is how long LibreOffice may take over one file.
    OfficeBatch(const std::vector<OfficeFile>& files, std::chrono::seconds perFile);
    ~OfficeBatch();
    OfficeBatch(const OfficeBatch&) = delete;
    OfficeBatch& operator=(const OfficeBatch&) = delete;

    /// Converts every file with `soffice` from PATH, in one process, which is started again
    /// with the files still left when it hangs over one file or dies (unless it did so twice
    /// in a row before naming any file); each file ends as converted or failed exactly once.
    void run(const OfficeBatchEvents& events);

private:
    struct Staged;
    struct Pass;

    void runPass(const std::string& soffice, std::vector<std::size_t>& left,
                 const OfficeBatchEvents& events);
    bool startPass(const std::string& soffice, const std::vector<std::size_t>& files);
    void hear(Pass& pass, const std::string& line, const OfficeBatchEvents& events);
    std::vector<std::size_t> blame(Pass& pass, const std::string& reason,
                                   const std::string& silentReason,
                                   const OfficeBatchEvents& events);
    void settle(std::size_t staged, const OfficeBatchEvents& events);
    std::string pdfOf(std::size_t staged) const;

    std::chrono::seconds m_perFile;
    QTemporaryDir m_folder;
    std::vector<Staged> m_staged;
    std::unique_ptr<QProcess> m_process;
    int m_passes = 0;
    int m_silentStops = 0; ///< passes in a row that hung or died before saying anything
};

} // namespace make
