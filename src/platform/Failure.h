#pragma once

#include <QString>
#include <stdexcept>

// The one exception type that engine and platform calls throw when a step fails.
// It carries the description that a message box shows after "Error : ".
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description)
        : std::runtime_error(description.toStdString()), description_(description) {}
    const QString& description() const { return description_; }

private:
    QString description_;
};
