/*
 * Moves a window's alpha, scale or position towards an end value in equal steps. `play` picks the
 * class, the base constructor works out the change per step, and `update` adds it to `values`
 * before the subclass applies them in `step`. Alpha and scale end by comparing values, a move by
 * counting steps.
 */
#include "engine_client/ui/anim/GUISubAnim.h"

#include <cmath>
#include <string>

#include <fmt/core.h>

#include "engine_base/LogUtil.h"
#include "engine_base/util/NumberUtil.h"

namespace gamelayer::client {
namespace {

std::string textOf(const SubAnimConfig::Values& values) {
    return fmt::format("{{ {} {} {} {} }}", toText(values[0]), toText(values[1]), toText(values[2]), toText(values[3]));
}

/// Runs until its one value has reached the end, so rounding may add a step.
class GUISubAnimScalar : public GUISubAnim {
public:
    using GUISubAnim::GUISubAnim;

protected:
    bool step() override {
        const double value = values[0], delta = deltas[0], end = config.end[0];
        // Negative values are skipped, so a start below 0 acts as a delay. From -1 to 1 in steps
        // of 0.25, the first three steps leave the window alone and the fourth applies 0.
        if (value >= 0) apply(value);
        // The direction decides the comparison. A delta of 0 would never get anywhere, so it ends
        // at once.
        const bool isOver = delta == 0 || (delta > 0 ? value >= end : value <= end);
        // The last value may have overshot, so the exact end replaces it.
        if (isOver) apply(end);
        return isOver;
    }

private:
    virtual void apply(double value) const = 0;
};

class GUISubAnimAlpha final : public GUISubAnimScalar {
public:
    using GUISubAnimScalar::GUISubAnimScalar;

private:
    void apply(double value) const override { window->SetAlpha(value); }
};

class GUISubAnimScale final : public GUISubAnimScalar {
public:
    GUISubAnimScale(const Window& animated, const SubAnimConfig& subAnimConfig, const LogUtil& logUtil)
        : GUISubAnimScalar(animated, subAnimConfig, logUtil) {
        log.log("GUISubAnimScale:play " + toText(deltas[0]));
    }

private:
    bool step() override {
        log.log("GUISubAnimScale:update " + toText(values[0]));
        return GUISubAnimScalar::step();
    }
    void apply(double value) const override { window->SetScale({value, value, value}); }
};

class GUISubAnimMove final : public GUISubAnim {
public:
    GUISubAnimMove(const Window& animated, const SubAnimConfig& subAnimConfig, const LogUtil& logUtil)
        : GUISubAnim(animated, subAnimConfig, logUtil) {
        log.log("GUISubAnimMove:play " + textOf(deltas));
    }

private:
    bool step() override {
        ++tick;
        SubAnimConfig::Values whole = values;
        // The truncated copy is only for the log; the window gets the full values.
        for (double& value : whole) value = std::trunc(value);
        log.log(fmt::format("GUISubAnimMove:update tick:{} {}", tick, textOf(whole)));

        // Four values may run in different directions or not at all, so steps are counted instead
        // of comparing with the end.
        const bool isOver = tick >= ticks;
        // The scales of both axes come first, then the offsets; each axis takes one of each.
        const auto [xScale, yScale, xOffset, yOffset] = isOver ? config.end : values;
        window->SetXPosition({xScale, xOffset});
        window->SetYPosition({yScale, yOffset});
        return isOver;
    }

    int tick = 0;
};

} // namespace

std::unique_ptr<GUISubAnim> GUISubAnim::play(const Window& window, const SubAnimConfig& config, const LogUtil& log) {
    if (config.animType == SubAnimConfig::Type::Alpha) return std::make_unique<GUISubAnimAlpha>(window, config, log);
    if (config.animType == SubAnimConfig::Type::Scale) return std::make_unique<GUISubAnimScale>(window, config, log);
    // Any type other than alpha and scale is played as a move.
    return std::make_unique<GUISubAnimMove>(window, config, log);
}

// `ticks` and `values` read the member `config`, so it must stay declared before them.
GUISubAnim::GUISubAnim(const Window& animated, const SubAnimConfig& subAnimConfig, const LogUtil& logUtil)
    : window(animated),
      config(subAnimConfig),
      log(logUtil),
      ticks(std::ceil(config.time / updateTime)),
      values(config.start) {
    for (std::size_t index = 0; index < values.size(); ++index) {
        // From 0 to 1 in 200 ms takes 4 ticks of 0.25 each, and the first step already shows 0.25.
        deltas[index] = (config.end[index] - config.start[index]) / ticks;
    }
}

void GUISubAnim::update() {
    for (std::size_t index = 0; index < values.size(); ++index) values[index] += deltas[index];
    hasEnded = step();
}

} // namespace gamelayer::client
