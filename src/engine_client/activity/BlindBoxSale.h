#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine_client/activity/ScreenSetting.h"

namespace gamelayer::client {

/// How often the player has opened one box.
struct BlindBoxEntry {
    int boxId = 0;
    int openTimes = 0, dayOpenTimes = 0;
};

/// The sale as the server last told it, counted down since.
struct BlindBoxInfo {
    bool enable = false;
    /// Seconds until the sale ends; -1 if it never does.
    std::int64_t lastTime = 0;
    /// Seconds until the sale's present day ends.
    std::int64_t dayLastTime = 0;
    std::vector<BlindBoxEntry> blindBoxList;
};

/// The screen that follows the sale.
class BlindBoxWindow : public IGUILayout {
public:
    using IGUILayout::IGUILayout;

    /// The sale runs, with these boxes.
    virtual void initBoxList(const std::vector<BlindBoxEntry>& boxes) = 0;
    virtual void onBlindBoxEnd() = 0;
    /// A new day of the sale has begun.
    virtual void resetBoxTimes() = 0;
};

/// Follows the server's blind-box sale. The server does not announce a new day; both sides count it down.
class BlindBoxSale final : public EventObservable {
public:
    BlindBoxSale(ClientGame& clientGame, const Field& settingFile);

    const BlindBoxInfo& getBlindBoxInfo() const { return info; }
    const ScreenSetting& getSetting() const { return setting; }
    void setWindow(std::shared_ptr<BlindBoxWindow> screen) { window = std::move(screen); }

private:
    void onBlindBoxInit(const Value& state);
    void onSecond();

    ScreenSetting setting;
    BlindBoxInfo info;
    std::shared_ptr<BlindBoxWindow> window;
    TimerKey secondTimer;
};

} // namespace gamelayer::client
