// saveExtractedCopy: a replacement file, recorded as the program's own; the user's changed
// copy kept aside, then the rename.
#include "templates/extraction_save.h"

#include <QString>
#include <cerrno>
#include <future>
#include <string>
#include <system_error>

#include "platform/copy_record.h"
#include "platform/earlier_copy.h"
#include "platform/host_path.h"
#include "platform/replacement_file.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

namespace {

// The checksum on a thread of its own, or, where none can be started, when it is asked for.
// Either way the future waits for it when it goes, so `bytes` outlives the work.
std::future<QByteArray> checksumMeanwhile(std::span<const unsigned char> bytes) {
    const auto work = [bytes] { return copyrecord::checksum(bytes); };
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, work);
    }
}

} // namespace

void saveExtractedCopy(std::string_view target, std::span<const unsigned char> bytes) {
    const auto host = hostpath::toHost(target);
    if (!host) throw ToolkitError::createFailed(target, ENOENT);
    filereplace::removeStaleTemporaries(host->substr(0, host->rfind('/') + 1));
    filereplace::ReplacementFile copy(*host);
    if (const int error = copy.create()) throw ToolkitError::createFailed(*host, error);
    // A large copy takes as long to checksum as to reach the disk: both at once.
    std::future<QByteArray> checksum = checksumMeanwhile(bytes);
    if (copy.write(bytes) != 0) throw ToolkitError(QString::fromUtf8(messages::WriteError));
    copyrecord::record(copy.descriptor(), checksum.get());
    if (const int error = earliercopy::keepChangedCopy(*host, bytes))
        throw ToolkitError::createFailed(*host, error);
    if (const int error = copy.commit()) throw ToolkitError::createFailed(*host, error);
}
