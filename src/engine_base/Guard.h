#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gamelayer {

class LogUtil;

/// Keeps exceptions from reaching the host. Every way into the layer (event, timer tick, reply) passes the guard of
/// its room or client, and so does every callback whose failure must not end the work around it.
class Guard {
public:
    struct Failure {
        std::string where;
        std::string error;
        /// A peer sent something unreadable; the layer itself is not at fault.
        bool isRefusedPayload = false;
    };

    explicit Guard(const LogUtil& logUtil) : log(logUtil) {}
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    /// Runs the work. A failure is counted and logged under `where`, and the result is false.
    template <class Work>
    bool run(std::string_view where, Work&& work) {
        try {
            std::forward<Work>(work)();
            return true;
        } catch (...) {
            report(where, countCurrent(where));
            return false;
        }
    }

    /// Runs the work. A failure is counted and its text returned, for a caller that logs it in words of its own.
    template <class Work>
    [[nodiscard]] std::optional<std::string> attempt(std::string_view where, Work&& work) {
        try {
            std::forward<Work>(work)();
            return std::nullopt;
        } catch (...) {
            return countCurrent(where);
        }
    }

    /// Makes a callback fit to hand to the host: it runs guarded, and not at all once this guard is gone.
    template <class Work>
    auto wrap(std::string where, Work work) {
        return [weak = std::weak_ptr{self}, where = std::move(where), work = std::move(work)](auto&&... args) {
            if (const auto guard = weak.lock()) (*guard)->run(where, [&] { work(args...); });
        };
    }

    /// From now on no wrapped callback runs.
    void disarm() { self.reset(); }

    int failureCount() const { return failures; }
    const std::string& lastError() const { return latestError; }
    /// Tells the observer of every later failure.
    void onFailure(std::function<void(const Failure&)> failureObserver) { observer = std::move(failureObserver); }

private:
    /// Counts the exception being handled and returns its text.
    std::string countCurrent(std::string_view where);
    void report(std::string_view where, std::string_view error) const;

    const LogUtil& log;
    int failures = 0;
    std::string latestError;
    std::function<void(const Failure&)> observer;
    std::shared_ptr<Guard*> self = std::make_shared<Guard*>(this);
};

} // namespace gamelayer
