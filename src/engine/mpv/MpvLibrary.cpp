/*
 * Loads libmpv at run time with dlopen and defines libmpv's own C functions as forwarders, so the
 * rest of the program calls the usual mpv API while every call goes through a table of function
 * pointers. The table is filled once: on the first call from any thread, or early by preload() on
 * a detached thread. If the library or any listed function cannot be found, the whole table counts
 * as absent, loaded() reports false, and the result holds for the rest of the run. Each forwarder
 * then answers the way libmpv answers a handle it refuses: MPV_ERROR_UNINITIALIZED, null, zero, a
 * fixed text, or an empty event.
 */
#include "MpvLibrary.h"

#include <QtGlobal>
#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/render_gl.h>
#include <mpv/stream_cb.h>
#include <mutex>
#include <thread>

namespace {

// Every function of libmpv that the player calls.
#define ORVANE_MPV_FUNCTIONS(X)                                                                    \
    X(mpv_client_api_version)                                                                      \
    X(mpv_command_async)                                                                           \
    X(mpv_command_node)                                                                            \
    X(mpv_create)                                                                                  \
    X(mpv_error_string)                                                                            \
    X(mpv_free_node_contents)                                                                      \
    X(mpv_get_property)                                                                            \
    X(mpv_hook_add)                                                                                \
    X(mpv_hook_continue)                                                                           \
    X(mpv_initialize)                                                                              \
    X(mpv_observe_property)                                                                        \
    X(mpv_render_context_create)                                                                   \
    X(mpv_render_context_free)                                                                     \
    X(mpv_render_context_render)                                                                   \
    X(mpv_render_context_report_swap)                                                              \
    X(mpv_render_context_set_update_callback)                                                      \
    X(mpv_render_context_update)                                                                   \
    X(mpv_set_option_string)                                                                       \
    X(mpv_set_property)                                                                            \
    X(mpv_set_property_async)                                                                      \
    X(mpv_set_property_string)                                                                     \
    X(mpv_set_wakeup_callback)                                                                     \
    X(mpv_stream_cb_add_ro)                                                                        \
    X(mpv_terminate_destroy)                                                                       \
    X(mpv_wait_event)

// One pointer per listed function, typed with decltype from the header's declaration, so each
// resolved symbol is called with exactly the signature the header gives it. All start null.
struct Api {
#define ORVANE_MPV_POINTER(name) decltype(&::name) name = nullptr;
    ORVANE_MPV_FUNCTIONS(ORVANE_MPV_POINTER)
#undef ORVANE_MPV_POINTER
};

// Loaded once, by whichever thread comes first; the others wait for it.
bool load(Api& api) {
    // ORVANE_PLAYER_LIBMPV names another library file. An empty value counts as unset and falls
    // back to the built-in library name.
    const char* file = std::getenv("ORVANE_PLAYER_LIBMPV");
    if (!file || !*file) file = ORVANE_LIBMPV_SONAME;
    // Never closed: mpv's threads run until the program ends. Its two hundred libraries
    // look up their symbols among themselves first (RTLD_DEEPBIND), not through all of Qt's
    // before: that takes a third less time. The address sanitizer refuses such libraries.
    int flags = RTLD_NOW | RTLD_LOCAL;
#ifndef __SANITIZE_ADDRESS__
    flags |= RTLD_DEEPBIND;
#endif
    // RTLD_NOW resolves everything at once, so an incomplete library fails here and not at some
    // later call. RTLD_LOCAL keeps its symbols out of the global lookup, so they do not clash with
    // the forwarders below, which bear the same names.
    void* lib = dlopen(file, flags);
    // When it fails, dlerror's text goes to the warning and the table stays unfilled.
    if (!lib) {
        qWarning("libmpv could not be loaded: %s", dlerror());
        return false;
    }
// Each symbol is looked up by its own name in the opened library. The first one missing stops
// loading with a warning naming it, and the table counts as unusable even if others were found.
#define ORVANE_MPV_RESOLVE(name)                                                                   \
    api.name = reinterpret_cast<decltype(&::name)>(dlsym(lib, #name));                             \
    if (!api.name) {                                                                               \
        qWarning("%s has no function %s", file, #name);                                            \
        return false;                                                                              \
    }
    ORVANE_MPV_FUNCTIONS(ORVANE_MPV_RESOLVE)
#undef ORVANE_MPV_RESOLVE
    return true;
}

// libmpv's functions, or null when they cannot all be had.
const Api* api() {
    // The three statics are shared by every caller. call_once runs load exactly once; threads that
    // arrive meanwhile block until it ends, and then all see the same ok.
    static Api functions;
    static bool ok = false;
    static std::once_flag once;
    std::call_once(once, [] { ok = load(functions); });
    // A failed load is never retried, so every later call gets nullptr too.
    return ok ? &functions : nullptr;
}

} // namespace

void mpv_library::preload() {
    // The exchange lets only the first caller start a loader thread; every later call returns at
    // once. Calling loaded() or any forwarder meanwhile simply waits inside call_once for the same
    // load.
    static std::atomic<bool> started{false};
    if (started.exchange(true)) return;
    // Detached: a program that ends while it loads waits for the loader at exit anyway.
    std::thread([] { api(); }).detach();
}

// Triggers the load if none has run yet, so this can block until libmpv is opened.
bool mpv_library::loaded() {
    return api() != nullptr;
}

// --- the forwarders: without libmpv, each fails as libmpv does for a handle it refuses ---

extern "C" {

// Without libmpv the version is 0, which no real client API version equals.
unsigned long mpv_client_api_version(void) {
    const Api* a = api();
    return a ? a->mpv_client_api_version() : 0;
}

// Every int-returning forwarder gives MPV_ERROR_UNINITIALIZED without libmpv, as libmpv does for
// an unusable handle, so callers go through their usual error path.
int mpv_command_async(mpv_handle* ctx, uint64_t reply_userdata, const char** args) {
    const Api* a = api();
    return a ? a->mpv_command_async(ctx, reply_userdata, args) : MPV_ERROR_UNINITIALIZED;
}

int mpv_command_node(mpv_handle* ctx, mpv_node* args, mpv_node* result) {
    const Api* a = api();
    return a ? a->mpv_command_node(ctx, args, result) : MPV_ERROR_UNINITIALIZED;
}

// Without libmpv no handle is made; callers get nullptr, as from a failed mpv_create.
mpv_handle* mpv_create(void) {
    const Api* a = api();
    return a ? a->mpv_create() : nullptr;
}

// Without libmpv, a fixed English text instead of mpv's error string, never null, so callers can
// print it directly.
const char* mpv_error_string(int error) {
    const Api* a = api();
    return a ? a->mpv_error_string(error) : "unknown error";
}

// The void forwarders simply do nothing without libmpv; there is nothing to free, render or
// destroy.
void mpv_free_node_contents(mpv_node* node) {
    if (const Api* a = api()) a->mpv_free_node_contents(node);
}

int mpv_get_property(mpv_handle* ctx, const char* name, mpv_format format, void* data) {
    const Api* a = api();
    return a ? a->mpv_get_property(ctx, name, format, data) : MPV_ERROR_UNINITIALIZED;
}

int mpv_hook_add(mpv_handle* ctx, uint64_t reply_userdata, const char* name, int priority) {
    const Api* a = api();
    return a ? a->mpv_hook_add(ctx, reply_userdata, name, priority) : MPV_ERROR_UNINITIALIZED;
}

int mpv_hook_continue(mpv_handle* ctx, uint64_t id) {
    const Api* a = api();
    return a ? a->mpv_hook_continue(ctx, id) : MPV_ERROR_UNINITIALIZED;
}

int mpv_initialize(mpv_handle* ctx) {
    const Api* a = api();
    return a ? a->mpv_initialize(ctx) : MPV_ERROR_UNINITIALIZED;
}

int mpv_observe_property(mpv_handle* mpv, uint64_t reply_userdata, const char* name,
                         mpv_format format) {
    const Api* a = api();
    return a ? a->mpv_observe_property(mpv, reply_userdata, name, format) : MPV_ERROR_UNINITIALIZED;
}

int mpv_render_context_create(mpv_render_context** res, mpv_handle* mpv, mpv_render_param* params) {
    const Api* a = api();
    return a ? a->mpv_render_context_create(res, mpv, params) : MPV_ERROR_UNINITIALIZED;
}

void mpv_render_context_free(mpv_render_context* ctx) {
    if (const Api* a = api()) a->mpv_render_context_free(ctx);
}

int mpv_render_context_render(mpv_render_context* ctx, mpv_render_param* params) {
    const Api* a = api();
    return a ? a->mpv_render_context_render(ctx, params) : MPV_ERROR_UNINITIALIZED;
}

void mpv_render_context_report_swap(mpv_render_context* ctx) {
    if (const Api* a = api()) a->mpv_render_context_report_swap(ctx);
}

void mpv_render_context_set_update_callback(mpv_render_context* ctx, mpv_render_update_fn callback,
                                            void* callback_ctx) {
    if (const Api* a = api())
        a->mpv_render_context_set_update_callback(ctx, callback, callback_ctx);
}

// Zero means no update flags set, so nothing is rendered for this update.
uint64_t mpv_render_context_update(mpv_render_context* ctx) {
    const Api* a = api();
    return a ? a->mpv_render_context_update(ctx) : 0;
}

int mpv_set_option_string(mpv_handle* ctx, const char* name, const char* data) {
    const Api* a = api();
    return a ? a->mpv_set_option_string(ctx, name, data) : MPV_ERROR_UNINITIALIZED;
}

int mpv_set_property(mpv_handle* ctx, const char* name, mpv_format format, void* data) {
    const Api* a = api();
    return a ? a->mpv_set_property(ctx, name, format, data) : MPV_ERROR_UNINITIALIZED;
}

int mpv_set_property_async(mpv_handle* ctx, uint64_t reply_userdata, const char* name,
                           mpv_format format, void* data) {
    const Api* a = api();
    return a ? a->mpv_set_property_async(ctx, reply_userdata, name, format, data)
             : MPV_ERROR_UNINITIALIZED;
}

int mpv_set_property_string(mpv_handle* ctx, const char* name, const char* data) {
    const Api* a = api();
    return a ? a->mpv_set_property_string(ctx, name, data) : MPV_ERROR_UNINITIALIZED;
}

void mpv_set_wakeup_callback(mpv_handle* ctx, void (*cb)(void* d), void* d) {
    if (const Api* a = api()) a->mpv_set_wakeup_callback(ctx, cb, d);
}

int mpv_stream_cb_add_ro(mpv_handle* ctx, const char* protocol, void* user_data,
                         mpv_stream_cb_open_ro_fn open_fn) {
    const Api* a = api();
    return a ? a->mpv_stream_cb_add_ro(ctx, protocol, user_data, open_fn) : MPV_ERROR_UNINITIALIZED;
}

void mpv_terminate_destroy(mpv_handle* ctx) {
    if (const Api* a = api()) a->mpv_terminate_destroy(ctx);
}

// The static zero-initialised event has event_id 0, MPV_EVENT_NONE, and the same pointer is
// returned on every call, so the caller's loop sees no event and stops.
mpv_event* mpv_wait_event(mpv_handle* ctx, double timeout) {
    // Without libmpv there is no handle to wait on; an empty event ends any drain.
    static mpv_event none{};
    const Api* a = api();
    return a ? a->mpv_wait_event(ctx, timeout) : &none;
}

} // extern "C"
