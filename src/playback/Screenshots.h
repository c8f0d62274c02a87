#pragma once

#include <QString>

// Where a screenshot goes: the desktop's Pictures folder, else the home folder, in a file
// named after the media and the time in them ("film 0-12-34.567.png"), never over another file.
namespace screenshots {

QString folder();
QString pathFor(const QString& mediaPath, double seconds, const QString& inFolder);

} // namespace screenshots
