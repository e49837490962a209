// System libraries that only some actions need, opened when first needed instead of at start.
#pragma once

namespace lazylibrary {

/// The function `name` of the shared library `soname`, which is opened on the first call and
/// stays open; nullptr when the library cannot be opened or lacks the function. Safe to call
/// from several threads at once.
void* function(const char* soname, const char* name);

/// Sets `into` to `function(soname, name)`, typed as the declaration it stands for
/// (`decltype(::zip_fread)* read`); false when it is missing.
template <typename F> bool find(F*& into, const char* soname, const char* name) {
    into = reinterpret_cast<F*>(function(soname, name));
    return into != nullptr;
}

} // namespace lazylibrary
