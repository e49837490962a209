// Asking the system to back a large array with large pages.
#pragma once

#include <cstddef>

/// A check of a million-entry catalogue fills arrays of many megabytes once, front to back;
/// in 4 KiB pages that is a page fault every few entries. Asks for 2 MiB pages on the whole
/// large pages inside [start, start + bytes); a no-op where the system gives none.
void adviseLargePages(const void* start, std::size_t bytes);

/// The same for the room a vector has reserved.
template <class Vector> void adviseLargePagesFor(const Vector& vector) {
    adviseLargePages(vector.data(), vector.capacity() * sizeof(typename Vector::value_type));
}
