/*
 * Keeps a local copy of the sale and passes its changes on to the window. Each `BlindBoxInit`
 * message replaces the whole copy and restarts a timer, which counts both remaining times down
 * between messages. The window is optional: without one the state is still kept.
 */
#include "engine_client/activity/BlindBoxSale.h"

#include "engine_base/util/DateUtil.h"

namespace gamelayer::client {
namespace {

std::vector<BlindBoxEntry> readBoxes(const Value& list) {
    std::vector<BlindBoxEntry> boxes;
    for (const Value& entry : elements(list)) {
        // A field that does not read as an integer counts as 0, and the entry is kept.
        const auto number = [&](std::string_view key) { return asInteger(member(entry, key)).value_or(0); };
        boxes.push_back({number("boxId"), number("openTimes"), number("dayOpenTimes")});
    }
    return boxes;
}

} // namespace

BlindBoxSale::BlindBoxSale(ClientGame& clientGame, const Field& settingFile)
    : EventObservable(clientGame), setting(clientGame, settingFile, "-BlindBoxShowDay-") {
    registerJsonCallBack("BlindBoxInit", [this](const Value& state) { onBlindBoxInit(state); });
}

void BlindBoxSale::onBlindBoxInit(const Value& state) {
    info = {.enable = deepEqual(member(state, "enable"), true),
            .lastTime = asInteger<std::int64_t>(member(state, "lastTime")).value_or(0),
            .dayLastTime = asInteger<std::int64_t>(member(state, "dayLastTime")).value_or(0),
            .blindBoxList = readBoxes(member(state, "blindBoxList"))};
    // Without this, a second message would leave two timers running, and the times would fall by 2
    // each second.
    game.timer().cancel(secondTimer);
    secondTimer = game.timer().scheduleTimer([this] { onSecond(); }, 1s);

    if (!window) return;
    // Returning here also keeps the show rule, which works only once, from being spent on a sale
    // that is off.
    if (!info.enable) return window->onBlindBoxEnd();
    window->initBoxList(info.blindBoxList);
    setting.applyShowRule(*window);
}

void BlindBoxSale::onSecond() {
    // The test leaves -1, a sale without an end, untouched and stops the count at 0.
    if (info.lastTime > 0) --info.lastTime;
    if (info.dayLastTime > 0) {
        --info.dayLastTime;
    } else {
        info.dayLastTime = DateUtil::getDaySeconds();
        if (window) window->resetBoxTimes();
    }
}

} // namespace gamelayer::client
