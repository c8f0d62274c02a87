/*
 * Implements the ANSI registry calls over two hive files: HKEY_CURRENT_USER maps to a user hive
 * and HKEY_LOCAL_MACHINE to a system hive, and each HiveFile reports whether it is writable. All
 * state sits in one process-wide State behind a single mutex, taken before any call touches it. An
 * opened key is only a root plus a path, so each call finds its key again in the current tree and
 * returns ERROR_KEY_DELETED once that path is gone. Changes go through HiveFile::modify with a
 * callback that edits the tree it is given and reports through changed whether anything moved.
 */
#include "Registry.h"

#include "HiveFile.h"

#include <QDir>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace winreg {
namespace {

using hive::HiveFile;
using hive::Key;

// Rights that a read-only hive never grants.
constexpr REGSAM kWriteRights =
    KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | DELETE | WRITE_DAC | WRITE_OWNER;

// Handles of opened keys start above the small numbers that uninitialised variables hold.
constexpr HKEY kFirstHandle = 0x100;

// Storing a path instead of a pointer means a handle never refers to a key that has since been
// freed.
struct OpenKey {
    HKEY root = 0;
    QByteArrayList path; // relative to the root, in the letter case it was opened with
    REGSAM granted = 0;
};

struct State {
    std::mutex mutex;
    // When customPaths is false, the stored paths are ignored and the defaults are worked out anew
    // on each call.
    bool customPaths = false;
    QString userPath, systemPath;
    std::unique_ptr<HiveFile> user, system;
    std::unordered_map<HKEY, OpenKey> handles;
    HKEY next = kFirstHandle;
};

State& state() {
    static State s;
    return s;
}

QString defaultUserHive() {
    // The XDG base directory rules: an unset, empty or relative XDG_CONFIG_HOME is
    // ignored in favour of ~/.config.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/orvane-player/user.reg");
}

QString defaultSystemHive() {
    return QStringLiteral("/etc/orvane-player/system.reg");
}

// Any root other than HKEY_CURRENT_USER counts as the system hive; resolve admits only these two
// roots.
QString pathOf(const State& s, HKEY root) {
    if (root == HKEY_CURRENT_USER) return s.customPaths ? s.userPath : defaultUserHive();
    return s.customPaths ? s.systemPath : defaultSystemHive();
}

HiveFile& hiveOf(State& s, HKEY root) {
    const bool user = root == HKEY_CURRENT_USER;
    std::unique_ptr<HiveFile>& file = user ? s.user : s.system;
    const QString path = pathOf(s, root);
    // The file is reopened whenever its path would differ, for example after XDG_CONFIG_HOME
    // changes between calls.
    if (!file || file->path() != path)
        file = std::make_unique<HiveFile>(
            path, user ? QByteArrayLiteral("HKEY_CURRENT_USER") : "HKEY_LOCAL_MACHINE", user);
    return *file;
}

std::optional<OpenKey> resolve(const State& s, HKEY key) {
    // The two roots need no handle: the user root grants everything, the machine root only
    // KEY_READ. Other predefined keys are never in the map, so they fail like any unissued handle.
    if (key == HKEY_CURRENT_USER) return OpenKey{key, {}, KEY_ALL_ACCESS};
    if (key == HKEY_LOCAL_MACHINE) return OpenKey{key, {}, KEY_READ};
    const auto it = s.handles.find(key);
    if (it == s.handles.end()) return std::nullopt;
    return it->second;
}

bool isPredefined(HKEY key) {
    // addHandle never issues values in this range, and RegCloseKey accepts them without effect.
    return key >= HKEY_CLASSES_ROOT && key <= 0x80000006u;
}

HKEY addHandle(State& s, OpenKey key) {
    // Steps of four from 0x100 skip zero, predefined values and handles still open; if adding four
    // would wrap, counting restarts at kFirstHandle. With next at 0x100, the first open gets 0x100
    // and the following search starts at 0x104.
    while (s.next == 0 || isPredefined(s.next) || s.handles.count(s.next))
        s.next = s.next + 4 < s.next ? kFirstHandle : s.next + 4;
    const HKEY handle = s.next;
    s.next += 4;
    s.handles.emplace(handle, std::move(key));
    return handle;
}

// Generic rights and MAXIMUM_ALLOWED become key rights, as the system maps them.
REGSAM mapRights(REGSAM desired, bool writable) {
    // Example: GENERIC_READ becomes KEY_READ, and MAXIMUM_ALLOWED becomes KEY_ALL_ACCESS on a
    // writable hive but only KEY_READ on a read-only one, so asking for it there still succeeds.
    // Other bits pass through unchanged.
    REGSAM granted =
        desired & ~(GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL | MAXIMUM_ALLOWED);
    if (desired & GENERIC_READ) granted |= KEY_READ;
    if (desired & GENERIC_WRITE) granted |= KEY_WRITE;
    if (desired & GENERIC_EXECUTE) granted |= KEY_EXECUTE;
    if (desired & GENERIC_ALL) granted |= KEY_ALL_ACCESS;
    if (desired & MAXIMUM_ALLOWED) granted |= writable ? KEY_ALL_ACCESS : KEY_READ;
    return granted;
}

// "A\B\C" relative to a key. A trailing backslash is allowed; a leading one or an empty
// name between two is not.
LONG splitPath(const char* subKey, QByteArrayList* parts) {
    // A null or empty subKey means the key itself and gives an empty list; "A\B\" gives A and B,
    // while a leading backslash or two in a row fail with ERROR_BAD_PATHNAME.
    QByteArray path(subKey ? subKey : "");
    parts->clear();
    if (path.isEmpty()) return ERROR_SUCCESS;
    if (path.startsWith('\\')) return ERROR_BAD_PATHNAME;
    if (path.endsWith('\\')) path.chop(1);
    *parts = path.split('\\');
    for (const QByteArray& p : *parts)
        if (p.isEmpty()) return ERROR_BAD_PATHNAME;
    return ERROR_SUCCESS;
}

// The hive file is line based, so names cannot carry line breaks.
bool fitsHive(const QByteArray& name) {
    return !name.contains('\n') && !name.contains('\r');
}

} // namespace

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM desired, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = 0;
    State& s = state();
    const std::lock_guard guard(s.mutex);
    const auto base = resolve(s, key);
    if (!base) return ERROR_INVALID_HANDLE;
    if (options != 0) return ERROR_INVALID_PARAMETER;
    QByteArrayList rel;
    if (const LONG rc = splitPath(subKey, &rel)) return rc;

    HiveFile& hive = hiveOf(s, base->root);
    const REGSAM granted = mapRights(desired, hive.writable());
    // A read-only hive still opens for reading; only write rights are refused there.
    if (!hive.writable() && (granted & kWriteRights)) return ERROR_ACCESS_DENIED;
    const Key& root = hive.read();
    // A handle whose own key is gone reports ERROR_KEY_DELETED; a missing subkey below a live key
    // reports ERROR_FILE_NOT_FOUND.
    if (!root.find(base->path)) return ERROR_KEY_DELETED;
    if (!root.find(base->path + rel)) return ERROR_FILE_NOT_FOUND;
    *result = addHandle(s, OpenKey{base->root, base->path + rel, granted});
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, const char* /*keyClass*/,
                     DWORD options, REGSAM desired, const void* /*securityAttributes*/,
                     HKEY* result, DWORD* disposition) {
    // Unlike opening, a null subKey is refused here, though an empty one opens the key itself.
    if (!result || !subKey) return ERROR_INVALID_PARAMETER;
    *result = 0;
    State& s = state();
    const std::lock_guard guard(s.mutex);
    const auto base = resolve(s, key);
    if (!base) return ERROR_INVALID_HANDLE;
    // Volatile keys would need a registry that outlives the process; none is asked for.
    if (reserved != 0 || options != REG_OPTION_NON_VOLATILE) return ERROR_INVALID_PARAMETER;
    QByteArrayList rel;
    if (const LONG rc = splitPath(subKey, &rel)) return rc;
    const QByteArrayList path = base->path + rel;

    HiveFile& hive = hiveOf(s, base->root);
    const REGSAM granted = mapRights(desired, hive.writable());
    if (!hive.writable() && (granted & kWriteRights)) return ERROR_ACCESS_DENIED;
    const Key& root = hive.read();
    if (!root.find(base->path)) return ERROR_KEY_DELETED;
    bool created = false;
    // An existing key opens without writing, so this works on a read-only hive given read rights;
    // only a missing key needs a writable hive.
    if (!root.find(path)) {
        if (!hive.writable()) return ERROR_ACCESS_DENIED;
        for (const QByteArray& part : rel)
            if (!fitsHive(part)) return ERROR_INVALID_PARAMETER;
        const LONG rc = hive.modify([&](Key& fresh, bool& changed) {
            // The tree handed to modify may differ from the one read above, so the base is looked
            // for again; make sets created only when the final key is new, and that alone marks a
            // change.
            if (!fresh.find(base->path)) return ERROR_KEY_DELETED;
            fresh.make(path, &created);
            changed = created;
            return ERROR_SUCCESS;
        });
        if (rc != ERROR_SUCCESS) return rc;
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = addHandle(s, OpenKey{base->root, path, granted});
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type,
                      unsigned char* data, DWORD* size) {
    // size without data asks how large the value is; data without size is refused.
    if (reserved || (data && !size)) return ERROR_INVALID_PARAMETER;
    State& s = state();
    const std::lock_guard guard(s.mutex);
    const auto open = resolve(s, key);
    if (!open) return ERROR_INVALID_HANDLE;
    if (!(open->granted & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    const Key* k = hiveOf(s, open->root).read().find(open->path);
    if (!k) return ERROR_KEY_DELETED;
    // A null or empty name selects the default value, which is stored under an empty name.
    const hive::Value* v = k->value(QByteArray(valueName ? valueName : ""));
    if (!v) return ERROR_FILE_NOT_FOUND;

    if (type) *type = v->type;
    const auto needed = DWORD(v->data.size());
    if (data) {
        // Example: a 10-byte value with *size of 4 returns ERROR_MORE_DATA, sets *size to 10 and
        // leaves data untouched; *type has already been filled in.
        if (*size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, v->data.constData(), needed);
    }
    if (size) *size = needed;
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type,
                    const unsigned char* data, DWORD size) {
    // Null data is allowed only with size 0, which stores empty data; the name is checked before
    // the lock is taken.
    if (reserved != 0 || (!data && size != 0)) return ERROR_INVALID_PARAMETER;
    const QByteArray name(valueName ? valueName : "");
    if (!fitsHive(name)) return ERROR_INVALID_PARAMETER;
    State& s = state();
    const std::lock_guard guard(s.mutex);
    const auto open = resolve(s, key);
    if (!open) return ERROR_INVALID_HANDLE;
    HiveFile& hive = hiveOf(s, open->root);
    if (!(open->granted & KEY_SET_VALUE) || !hive.writable()) return ERROR_ACCESS_DENIED;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    return hive.modify([&](Key& root, bool& changed) {
        Key* k = root.find(open->path);
        if (!k) return ERROR_KEY_DELETED;
        // changed is false when the value already held this type and data.
        changed = k->setValue(name, type, bytes);
        return ERROR_SUCCESS;
    });
}

LONG RegCloseKey(HKEY key) {
    // Closing a predefined key succeeds without taking the lock, since such keys are never in the
    // map.
    if (isPredefined(key)) return ERROR_SUCCESS;
    State& s = state();
    const std::lock_guard guard(s.mutex);
    return s.handles.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) {
    if (!subKey) return ERROR_INVALID_PARAMETER;
    State& s = state();
    const std::lock_guard guard(s.mutex);
    const auto base = resolve(s, key);
    if (!base) return ERROR_INVALID_HANDLE;
    QByteArrayList rel;
    if (const LONG rc = splitPath(subKey, &rel)) return rc;
    const QByteArrayList path = base->path + rel;
    if (path.isEmpty()) return ERROR_ACCESS_DENIED; // a root key cannot go
    HiveFile& hive = hiveOf(s, base->root);

    // The same checks on the hive as it is now, then on the hive as it is under the lock.
    const auto check = [&](const Key& root) {
        if (!root.find(base->path)) return ERROR_KEY_DELETED;
        const Key* target = root.find(path);
        if (!target) return ERROR_FILE_NOT_FOUND;
        // Only a key with no subkeys can go, and nothing is deleted from a read-only hive; the
        // callback runs the same rules on its own tree.
        if (!hive.writable() || !target->children().empty()) return ERROR_ACCESS_DENIED;
        return ERROR_SUCCESS;
    };
    if (const LONG rc = check(hive.read())) return rc;
    return hive.modify([&](Key& root, bool& changed) {
        if (const LONG rc = check(root)) return rc;
        QByteArrayList parent = path;
        const QByteArray last = parent.takeLast();
        // The parent exists, because check has just found the target below it.
        changed = root.find(parent)->removeChild(last);
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValueA(HKEY key, const char* valueName) {
    const QByteArray name(valueName ? valueName : "");
    State& s = state();
    const std::lock_guard guard(s.mutex);
    const auto open = resolve(s, key);
    if (!open) return ERROR_INVALID_HANDLE;
    HiveFile& hive = hiveOf(s, open->root);
    if (!(open->granted & KEY_SET_VALUE) || !hive.writable()) return ERROR_ACCESS_DENIED;

    // A missing value is reported before anything is written, and the callback repeats the check
    // on the tree it is given.
    const auto check = [&](const Key& root) {
        const Key* k = root.find(open->path);
        if (!k) return ERROR_KEY_DELETED;
        return k->value(name) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    };
    if (const LONG rc = check(hive.read())) return rc;
    return hive.modify([&](Key& root, bool& changed) {
        if (const LONG rc = check(root)) return rc;
        changed = root.find(open->path)->removeValue(name);
        return ERROR_SUCCESS;
    });
}

void setHivePaths(const QString& userHive, const QString& systemHive) {
    State& s = state();
    const std::lock_guard guard(s.mutex);
    // Dropping both files makes the next call open the new paths; handles already issued keep
    // their roots and paths and resolve against the new hives.
    s.customPaths = true;
    s.userPath = userHive;
    s.systemPath = systemHive;
    s.user.reset();
    s.system.reset();
}

void useDefaultHivePaths() {
    State& s = state();
    const std::lock_guard guard(s.mutex);
    // The stored paths are kept but go unused until setHivePaths runs again.
    s.customPaths = false;
    s.user.reset();
    s.system.reset();
}

// With default paths, this reflects XDG_CONFIG_HOME as it is at the moment of the call.
QString userHivePath() {
    State& s = state();
    const std::lock_guard guard(s.mutex);
    return pathOf(s, HKEY_CURRENT_USER);
}

QString systemHivePath() {
    State& s = state();
    const std::lock_guard guard(s.mutex);
    return pathOf(s, HKEY_LOCAL_MACHINE);
}

} // namespace winreg
