// libzip's functions, opened on first use: only entries the one-pass inflater cannot take
// need libzip, and loading it (with its compression and crypto libraries) at start would slow
// every program start for the few that do.
#pragma once

#include <zip.h>

namespace from {

struct ZipCalls {
    decltype(::zip_discard)* discard;
    decltype(::zip_error_fini)* error_fini;
    decltype(::zip_error_init)* error_init;
    decltype(::zip_error_set)* error_set;
    decltype(::zip_error_to_data)* error_to_data;
    decltype(::zip_fclose)* fclose;
    decltype(::zip_fopen_index)* fopen_index;
    decltype(::zip_fread)* fread;
    decltype(::zip_open_from_source)* open_from_source;
    decltype(::zip_source_free)* source_free;
    decltype(::zip_source_function_create)* source_function_create;
    decltype(::zip_source_make_command_bitmap)* source_make_command_bitmap;
    decltype(::zip_source_seek_compute_offset)* source_seek_compute_offset;
    decltype(::zip_stat_index)* stat_index;
    decltype(::zip_stat_init)* stat_init;
};

/// The functions, nullptr when the system's libzip cannot be opened or lacks one of them.
const ZipCalls* zipCalls();

} // namespace from
