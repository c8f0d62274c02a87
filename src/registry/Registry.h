#pragma once

#include <QString>
#include <chrono>
#include <cstdint>

// The registry as the player's Windows code knows it: predefined root keys, keys opened
// with a rights mask into handles, typed values, and the Windows result codes. The 8-bit
// ("A") functions take names and data as given; on Linux the 8-bit code page is UTF-8.
//
// Each root lives in a hive file in the registry export text format (REGEDIT4):
//   HKEY_CURRENT_USER   $XDG_CONFIG_HOME/orvane-player/user.reg (~/.config/... without it)
//   HKEY_LOCAL_MACHINE  /etc/orvane-player/system.reg, read only
// Every change is a read-modify-write of the hive under a file lock, saved through a
// temporary file and a rename, so concurrent players lose nothing and a crash leaves the
// old hive. A hive that cannot be parsed reads as empty and is renamed aside, never lost.
// A hive that is a link is saved into the file at the end of its links; one that is no
// regular file (a FIFO, a device, a folder, a dangling link) reads as empty and is never
// written, nor is one without write permission. A change waits a short while for a lock
// held by another process, then gives up with ERROR_LOCK_VIOLATION.
namespace winreg {

using LONG = std::int32_t;
using DWORD = std::uint32_t;
using REGSAM = DWORD;
using HKEY = std::uint32_t; // 0 is no key

inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;

// Result codes.
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
// Another process held the hive's lock for longer than a change waits for it.
inline constexpr LONG ERROR_LOCK_VIOLATION = 33;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_BAD_PATHNAME = 161;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016;
inline constexpr LONG ERROR_KEY_DELETED = 1018;

// Access rights.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM DELETE = 0x00010000;
inline constexpr REGSAM READ_CONTROL = 0x00020000;
inline constexpr REGSAM WRITE_DAC = 0x00040000;
inline constexpr REGSAM WRITE_OWNER = 0x00080000;
inline constexpr REGSAM KEY_READ = 0x00020019;
inline constexpr REGSAM KEY_WRITE = 0x00020006;
inline constexpr REGSAM KEY_EXECUTE = KEY_READ;
inline constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;
inline constexpr REGSAM MAXIMUM_ALLOWED = 0x02000000;
inline constexpr REGSAM GENERIC_ALL = 0x10000000;
inline constexpr REGSAM GENERIC_EXECUTE = 0x20000000;
inline constexpr REGSAM GENERIC_WRITE = 0x40000000;
inline constexpr REGSAM GENERIC_READ = 0x80000000;

// Value types; any other number is kept as raw bytes.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM desired, HKEY* result);

// Opens the key, creating it and any missing parents first.
LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, const char* keyClass,
                     DWORD options, REGSAM desired, const void* securityAttributes, HKEY* result,
                     DWORD* disposition);

// With no data buffer it reports the type and the size only. With a buffer, *size is its
// size on entry and the data's size on return; ERROR_MORE_DATA when the buffer is short.
// A null or empty name is the key's default value.
LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type,
                      unsigned char* data, DWORD* size);

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type,
                    const unsigned char* data, DWORD size);

LONG RegCloseKey(HKEY key);

// Deletes a key that has no subkeys (ERROR_ACCESS_DENIED otherwise).
LONG RegDeleteKeyA(HKEY key, const char* subKey);

LONG RegDeleteValueA(HKEY key, const char* valueName);

// Points the two hives at other files (tests). Open handles follow to the new files.
void setHivePaths(const QString& userHive, const QString& systemHive);
// Back to the standard places, resolved from the environment when a hive is next used.
void useDefaultHivePaths();
QString userHivePath();
QString systemHivePath();

// While it lives, changes made on this thread wait at most `patience` for a lock that
// another process holds (zero: they try once). Code that must not hold up the window
// tries without waiting and comes back later.
class LockPatience {
public:
    explicit LockPatience(std::chrono::milliseconds patience);
    ~LockPatience();
    LockPatience(const LockPatience&) = delete;
    LockPatience& operator=(const LockPatience&) = delete;

    static std::chrono::milliseconds current();

private:
    std::chrono::milliseconds previous_;
};

} // namespace winreg
