// saveExtractedCopy: a replacement file, recorded as the program's own; the user's changed
// copy kept aside, then the rename.
#include "templates/extraction_save.h"

#include <QString>
#include <cerrno>
#include <string>

#include "platform/copy_record.h"
#include "platform/earlier_copy.h"
#include "platform/host_path.h"
#include "platform/replacement_file.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

void saveExtractedCopy(std::string_view target, std::span<const unsigned char> bytes) {
    const auto host = hostpath::toHost(target);
    if (!host) throw ToolkitError::createFailed(target, ENOENT);
    filereplace::removeStaleTemporaries(host->substr(0, host->rfind('/') + 1));
    filereplace::ReplacementFile copy(*host);
    if (const int error = copy.create()) throw ToolkitError::createFailed(*host, error);
    if (copy.write(bytes) != 0) throw ToolkitError(QString::fromUtf8(messages::WriteError));
    copyrecord::record(copy.descriptor(), bytes);
    if (const int error = earliercopy::keepChangedCopy(*host, bytes))
        throw ToolkitError::createFailed(*host, error);
    if (const int error = copy.commit()) throw ToolkitError::createFailed(*host, error);
}
