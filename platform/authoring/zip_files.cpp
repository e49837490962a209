// libzip over memory: archives are read from and made into buffers, so that the file itself
// is opened only through hostfiles (checked, bounded) and replaced in one step.
#include "platform/authoring/zip_files.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace zipfiles {
namespace {

struct Discard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct Close {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct Free {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct ErrorFini {
    void operator()(zip_error_t* error) const { zip_error_fini(error); }
};

using Archive = std::unique_ptr<zip_t, Discard>;

[[noreturn]] void fail(zip_error_t* error) {
    throw std::runtime_error(zip_error_strerror(error));
}

} // namespace

std::optional<std::string> readMember(std::string_view archive, const std::string& name,
                                      std::size_t limit) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, ErrorFini> held(&error);
    std::unique_ptr<zip_source_t, Free> source(
        zip_source_buffer_create(archive.data(), archive.size(), 0, &error));
    if (!source) return std::nullopt;
    const Archive zip(zip_open_from_source(source.get(), ZIP_RDONLY, &error));
    if (!zip) return std::nullopt;
    source.release(); // the archive owns its source now
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(zip.get(), name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > limit)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, Close> file(zip_fopen_index(zip.get(), stat.index, 0));
    if (!file) return std::nullopt;
    // The stated size bounds the read: a member that inflates to more is cut there and its
    // checksum fails.
    std::string bytes(stat.size, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const zip_int64_t got = zip_fread(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    if (done != bytes.size()) return std::nullopt;
    return bytes;
}

std::string deflatedArchive(const std::vector<Member>& members) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, ErrorFini> held(&error);
    // An empty buffer source that libzip writes the archive into; kept to read it back.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) fail(&error);
    const std::unique_ptr<zip_source_t, Free> kept(buffer);
    zip_source_keep(buffer);
    Archive zip(zip_open_from_source(buffer, ZIP_TRUNCATE, &error));
    if (!zip) fail(&error);
    for (const Member& member : members) {
        zip_source_t* bytes =
            zip_source_buffer(zip.get(), member.bytes.data(), member.bytes.size(), 0);
        if (!bytes) fail(zip_get_error(zip.get()));
        const zip_int64_t index =
            zip_file_add(zip.get(), member.name.c_str(), bytes, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(bytes);
            fail(zip_get_error(zip.get()));
        }
        if (zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                     9) != 0)
            fail(zip_get_error(zip.get()));
    }
    if (zip_close(zip.get()) != 0) fail(zip_get_error(zip.get()));
    zip.release(); // closed and freed by zip_close
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer, &stat) != 0 || zip_source_open(buffer) != 0)
        fail(zip_source_error(buffer));
    std::string result(stat.size, '\0');
    const zip_int64_t got = zip_source_read(buffer, result.data(), result.size());
    zip_source_close(buffer);
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) fail(zip_source_error(buffer));
    return result;
}

} // namespace zipfiles
