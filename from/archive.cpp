// Opening an archive reads its directory once and builds the lookup index over it.
#include "from/archive.h"

#include "from/entry_reader.h"
#include "from/memory_block.h"
#include "platform/host_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace from {

Archive::Archive(std::string_view programPath) {
    const auto host = hostpath::resolve(programPath);
    if (!host) return;
    // Without waiting: a FIFO in the archive's place is refused by the type check below.
    m_fd = open(host->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (m_fd < 0 || fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
    m_dir = readZipDirectory(m_fd, static_cast<std::uint64_t>(st.st_size));
    if (m_dir) m_index = std::make_unique<NameIndex>(*m_dir);
}

Archive::~Archive() {
    if (m_fd >= 0) close(m_fd);
}

std::int32_t Archive::find(std::string_view lookup) const {
    return m_index ? m_index->find(lookup) : -1;
}

RetrievedEntry Archive::retrieve(std::int32_t index) const {
    if (!m_dir || index < 0 || static_cast<std::size_t>(index) >= m_dir->entries.size())
        return unreadableEntry();
    return readEntry(m_fd, *m_dir, m_dir->entries[static_cast<std::size_t>(index)]);
}

} // namespace from
