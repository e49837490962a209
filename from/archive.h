// An opened archive: its file, its directory and the lookup index over it.
#pragma once

#include "from/entry_reader.h"
#include "from/name_index.h"
#include "from/zip_directory.h"
#include "platform/windows_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace from {

/// An archive as From_OpenFile leaves it. One that could not be read is empty: it finds
/// nothing and retrieves empty blocks.
class Archive {
public:
    /// Opens the archive at the program path `programPath`; never fails, may be empty.
    explicit Archive(std::string_view programPath);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    /// See From_FindFirstFile.
    std::int32_t find(std::string_view lookup) const;
    /// See From_RetrieveFile and From_GetLastError.
    RetrievedEntry retrieve(std::int32_t index) const;

private:
    int m_fd = -1;
    std::optional<ZipDirectory> m_dir;
    std::unique_ptr<NameIndex> m_index;
};

} // namespace from
