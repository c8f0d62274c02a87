#pragma once

class QObject;

namespace memory_trim {

// Hands the memory that the program has freed back to the system once a minute, for as
// long as `owner` lives.
void everyMinute(QObject* owner);

} // namespace memory_trim
