#pragma once

#include "Failure.h"

#include <QString>
#include <exception>
#include <utility>

// Runs the steps of a handler that skips a failing step and goes on with the next.
// Afterwards it can tell whether the last step, or any step, failed and why.
class Steps {
public:
    template <typename F> bool run(F&& step) {
        try {
            std::forward<F>(step)();
            lastFailed_ = false;
            return true;
        } catch (const Failure& f) {
            note(f.description());
        } catch (const std::exception& e) {
            note(QString::fromLocal8Bit(e.what()));
        }
        return false;
    }

    // Runs a step that yields a value; a failed step gives the fallback.
    template <typename T, typename F> T value(F&& step, T fallback) {
        T result = fallback;
        run([&] { result = std::forward<F>(step)(); });
        return result;
    }

    bool lastFailed() const { return lastFailed_; }
    bool anyFailed() const { return anyFailed_; }
    const QString& lastError() const { return lastError_; }
    void reset() { lastFailed_ = anyFailed_ = false, lastError_ = QString(); }

private:
    void note(const QString& description) {
        lastFailed_ = anyFailed_ = true;
        lastError_ = description;
    }
    bool lastFailed_ = false;
    bool anyFailed_ = false;
    QString lastError_;
};

// One step on its own, its failure ignored.
template <typename F> bool tryStep(F&& step) {
    Steps s;
    return s.run(std::forward<F>(step));
}
