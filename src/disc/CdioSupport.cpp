#include "CdioSupport.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <mutex>

namespace cdiosupport {

namespace {

// libcdio calls the handler on the thread that made the failing call, so a per-thread
// message belongs to that thread's call.
thread_local QString lastMessage;
thread_local QString failedAssertion;

void keepMessage(cdio_log_level_t level, const char message[]) {
    if (level < CDIO_LOG_WARN || !message) return;
    lastMessage = QString::fromLocal8Bit(message).trimmed();
    if (level == CDIO_LOG_ASSERT && failedAssertion.isEmpty()) failedAssertion = lastMessage;
}

} // namespace

void init() {
    static std::once_flag once;
    std::call_once(once, [] {
        cdio_log_set_handler(keepMessage);
        cdio_init();
    });
}

std::unique_lock<std::mutex> openingLock() {
    static std::mutex opening;
    return std::unique_lock(opening);
}

QString takeLastMessage() {
    QString m;
    m.swap(lastMessage);
    return m;
}

QString takeFailedAssertion() {
    QString m;
    m.swap(failedAssertion);
    return m;
}

} // namespace cdiosupport
