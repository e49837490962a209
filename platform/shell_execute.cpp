// ShellExecuteA over GIO: the content type of the file, its default application, a detached launch.
#include "platform/shell_execute.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/host_path.h"
#include "platform/lazy_library.h"
#include "platform/stack_limit.h"

namespace {

// GIO (with GObject) is opened on the first document opened, not at start: GLib alone comes
// with Qt, and only opening needs the rest.
struct GioCalls {
    decltype(::g_app_info_get_default_for_type)* app_info_get_default_for_type;
    decltype(::g_app_info_launch)* app_info_launch;
    decltype(::g_content_type_guess)* content_type_guess;
    decltype(::g_desktop_app_info_get_type)* desktop_app_info_get_type;
    decltype(::g_desktop_app_info_launch_uris_as_manager)* desktop_app_info_launch_uris_as_manager;
    decltype(::g_file_get_uri)* file_get_uri;
    decltype(::g_file_info_get_content_type)* file_info_get_content_type;
    decltype(::g_file_new_for_path)* file_new_for_path;
    decltype(::g_file_query_info)* file_query_info;
    decltype(::g_io_error_quark)* io_error_quark;
    decltype(::g_object_unref)* object_unref;
    decltype(::g_type_check_instance_is_a)* type_check_instance_is_a;
};

std::optional<GioCalls> openGio() {
    using lazylibrary::find;
    constexpr const char* so = START_GIO_SONAME;
    GioCalls c{};
    const bool found =
        find(c.app_info_get_default_for_type, so, "g_app_info_get_default_for_type") &&
        find(c.app_info_launch, so, "g_app_info_launch") &&
        find(c.content_type_guess, so, "g_content_type_guess") &&
        find(c.desktop_app_info_get_type, so, "g_desktop_app_info_get_type") &&
        find(c.desktop_app_info_launch_uris_as_manager, so,
             "g_desktop_app_info_launch_uris_as_manager") &&
        find(c.file_get_uri, so, "g_file_get_uri") &&
        find(c.file_info_get_content_type, so, "g_file_info_get_content_type") &&
        find(c.file_new_for_path, so, "g_file_new_for_path") &&
        find(c.file_query_info, so, "g_file_query_info") &&
        find(c.io_error_quark, so, "g_io_error_quark") &&
        find(c.object_unref, so, "g_object_unref") &&
        find(c.type_check_instance_is_a, so, "g_type_check_instance_is_a");
    if (!found) return std::nullopt;
    return c;
}

/// GIO's functions, nullptr when the system's GIO cannot be opened.
const GioCalls* gio() {
    static const std::optional<GioCalls> calls = openGio();
    return calls ? &*calls : nullptr;
}

struct GObjectUnref {
    void operator()(gpointer object) const { gio()->object_unref(object); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
using GCharPtr = std::unique_ptr<gchar, GFree>;

constexpr std::intptr_t kStarted = 42;

HINSTANCE result(std::intptr_t code) {
    return reinterpret_cast<HINSTANCE>(code);
}

bool isOpenVerb(const char* verb) {
    return verb == nullptr || g_ascii_strcasecmp(verb, "open") == 0;
}

std::intptr_t unreachableCode(const GError* error) {
    return g_error_matches(error, gio()->io_error_quark(), G_IO_ERROR_PERMISSION_DENIED)
               ? SE_ERR_ACCESSDENIED
               : SE_ERR_FNF;
}

// Guessed from the name alone when the file's own type could not be told.
GCharPtr contentTypeOf(GFileInfo* info, const std::string& hostPath) {
    if (const char* type = gio()->file_info_get_content_type(info)) return GCharPtr(g_strdup(type));
    return GCharPtr(gio()->content_type_guess(hostPath.c_str(), nullptr, 0, nullptr));
}

// Runs in the launched application's process before it starts: a session of its own, so the
// application outlives this program and the terminal or group that started it, and the stack
// limit the desktop gave this program rather than the one raised for deep catalogues.
void detach(gpointer) {
    setsid();
    restoreStartingStackLimit();
}

bool isDesktopAppInfo(GAppInfo* app) {
    return gio()->type_check_instance_is_a(reinterpret_cast<GTypeInstance*>(app),
                                           gio()->desktop_app_info_get_type());
}

std::intptr_t launch(GAppInfo* app, GFile* document) {
    GError* raw = nullptr;
    bool launched = false;
    if (isDesktopAppInfo(app)) {
        GCharPtr uri(gio()->file_get_uri(document));
        GList uris{uri.get(), nullptr, nullptr};
        // Without G_SPAWN_DO_NOT_REAP_CHILD the application is forked twice and never becomes a
        // child of ours, so it cannot linger as a zombie.
        launched = gio()->desktop_app_info_launch_uris_as_manager(
            reinterpret_cast<GDesktopAppInfo*>(app), &uris, nullptr, G_SPAWN_SEARCH_PATH, detach,
            nullptr, nullptr, nullptr, &raw);
    } else {
        GList files{document, nullptr, nullptr};
        launched = gio()->app_info_launch(app, &files, nullptr, &raw);
    }
    const GErrorPtr error(raw);
    if (launched) return kStarted;
    return g_error_matches(error.get(), G_SPAWN_ERROR, G_SPAWN_ERROR_ACCES) ||
                   g_error_matches(error.get(), G_SPAWN_ERROR, G_SPAWN_ERROR_PERM)
               ? SE_ERR_ACCESSDENIED
               : SE_ERR_ASSOCINCOMPLETE;
}

std::intptr_t openDocument(const std::string& hostPath) {
    GObjectPtr<GFile> document(gio()->file_new_for_path(hostPath.c_str()));
    GError* raw = nullptr;
    GObjectPtr<GFileInfo> info(gio()->file_query_info(document.get(),
                                                      G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                      G_FILE_QUERY_INFO_NONE, nullptr, &raw));
    const GErrorPtr error(raw);
    if (!info) return unreachableCode(error.get());
    const GCharPtr type = contentTypeOf(info.get(), hostPath);
    if (!type) return SE_ERR_NOASSOC;
    GObjectPtr<GAppInfo> app(gio()->app_info_get_default_for_type(type.get(), FALSE));
    if (!app) return SE_ERR_NOASSOC;
    return launch(app.get(), document.get());
}

} // namespace

HINSTANCE ShellExecuteA(HWND, const char* verb, const char* file, const char*, const char*, int) {
    if (!isOpenVerb(verb)) return result(SE_ERR_NOASSOC);
    // An empty name would otherwise stand for the current folder and open that.
    if (file == nullptr || *file == '\0') return result(SE_ERR_FNF);
    const std::optional<std::string> hostPath = hostpath::resolve(file);
    if (!hostPath || hostPath->empty()) return result(SE_ERR_FNF);
    if (!gio()) return result(SE_ERR_NOASSOC);
    return result(openDocument(*hostPath));
}
