// The table is filled once, on the first entry that needs libzip.
#include "from/zip_calls.h"

#include <optional>

#include "platform/lazy_library.h"

namespace from {
namespace {

std::optional<ZipCalls> openLibzip() {
    using lazylibrary::find;
    constexpr const char* so = START_LIBZIP_SONAME;
    ZipCalls c{};
    // The && chain stops at the first name not found, leaving the later pointers null. Such a
    // partly filled table is dropped below, so callers need not test single pointers.
    const bool found =
        find(c.discard, so, "zip_discard") && find(c.error_fini, so, "zip_error_fini") &&
        find(c.error_init, so, "zip_error_init") && find(c.error_set, so, "zip_error_set") &&
        find(c.error_to_data, so, "zip_error_to_data") && find(c.fclose, so, "zip_fclose") &&
        find(c.fopen_index, so, "zip_fopen_index") && find(c.fread, so, "zip_fread") &&
        find(c.open_from_source, so, "zip_open_from_source") &&
        find(c.source_free, so, "zip_source_free") &&
        find(c.source_function_create, so, "zip_source_function_create") &&
        find(c.source_make_command_bitmap, so, "zip_source_make_command_bitmap") &&
        find(c.source_seek_compute_offset, so, "zip_source_seek_compute_offset") &&
        find(c.stat_index, so, "zip_stat_index") && find(c.stat_init, so, "zip_stat_init");
    if (!found) return std::nullopt;
    return c;
}

} // namespace

const ZipCalls* zipCalls() {
    // Initialised on the first call, safely even when threads race for it. A failure is kept as
    // well: later calls return nullptr without trying again. The returned pointer refers to this
    // static, so callers may hold on to it and must not free it.
    static const std::optional<ZipCalls> calls = openLibzip();
    return calls ? &*calls : nullptr;
}

} // namespace from
