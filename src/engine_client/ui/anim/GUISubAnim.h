#pragma once

#include <memory>

#include "engine_client/config/GUIAnimConfig.h"
#include "engine_client/ui/Windows.h"

namespace gamelayer::client {

/// Steps one property of a window from a start value, which is never applied itself, to an end value.
class GUISubAnim {
public:
    /// The length of one step.
    static constexpr Millis updateTime = 50ms;

    /// The kind that the configuration names, ready for its first step.
    static std::unique_ptr<GUISubAnim> play(const Window& window, const SubAnimConfig& config, const LogUtil& log);

    GUISubAnim(const Window& animated, const SubAnimConfig& subAnimConfig, const LogUtil& logUtil);
    GUISubAnim(const GUISubAnim&) = delete;
    GUISubAnim& operator=(const GUISubAnim&) = delete;
    virtual ~GUISubAnim() = default;

    /// One step, until it has ended.
    void update();
    bool isEnd() const { return hasEnded; }

protected:
    /// Applies `values`, which have just been moved on, and at the end the exact end values. True if it has ended.
    virtual bool step() = 0;

    Window window;
    SubAnimConfig config;
    const LogUtil& log;
    double ticks;
    SubAnimConfig::Values values, deltas{};

private:
    bool hasEnded = false;
};

} // namespace gamelayer::client
