// Every library stays open once opened: the functions handed out must never dangle.
#include "platform/lazy_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

namespace lazylibrary {

void* function(const char* soname, const char* name) {
    static std::mutex guard;
    static std::map<std::string, void*> opened;
    void* handle = nullptr;
    {
        const std::lock_guard lock(guard);
        auto found = opened.find(soname);
        // RTLD_LOCAL keeps the library's names out of the search for everything loaded later.
        if (found == opened.end())
            found = opened.emplace(soname, ::dlopen(soname, RTLD_NOW | RTLD_LOCAL)).first;
        handle = found->second;
    }
    return handle ? ::dlsym(handle, name) : nullptr;
}

} // namespace lazylibrary
