#pragma once

#include <string>
#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host::client {

/// The mobile app inside which the client runs.
class AppApi {
public:
    virtual ~AppApi() = default;

    /// Hands the app an analytics report.
    virtual void dataReport(std::string_view main, std::string_view child) = 0;
    /// Opens the app's recharge screen.
    virtual void onRecharge(int type) = 0;
    /// Asks the app to play a video advert of that kind.
    virtual void onWatchAd(int type, std::string_view params) = 0;
    /// Tells the app that an advert was offered.
    virtual void reportAdVideoShow() = 0;
    /// Raises an action of the app.
    virtual void onAppActionTrigger(int type, std::string_view params) = 0;
    /// Puts the text on the device's clipboard.
    virtual void onSetClipboard(std::string_view content) = 0;
    /// Hands the platform a friend operation on a user. Nothing comes back.
    virtual void friendOperation(int type, UserId user) = 0;
    /// The device's description, as a JSON object.
    virtual std::string getClientInfo() const = 0;

    /// Writes to the app's key-value store, which outlives the process.
    virtual void putBoolForKey(std::string_view key, bool value) = 0;
    /// The fallback stands in for a key that was never written.
    virtual bool getBoolForKey(std::string_view key, bool fallback) const = 0;
    /// As `putBoolForKey`, for a text.
    virtual void putStringForKey(std::string_view key, std::string_view value) = 0;
    /// As `getBoolForKey`, for a text.
    virtual std::string getStringForKey(std::string_view key, std::string_view fallback) const = 0;
};

/// The app tells the game of an action.
struct GameActionTriggerEvent : HostEvent<void(int type, std::string_view params)> {
    static constexpr std::string_view name = "GameActionTriggerEvent";
    /// The type by which the app says that it offers no recharge.
    static constexpr int rechargeUnavailable = 3;
};

} // namespace gamelayer::host::client
