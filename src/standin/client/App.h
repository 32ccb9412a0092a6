/*
 * Takes the calls that a client makes to the app around it. Reports, adverts, clipboard and friend
 * operations end as entries in the trace and have no other effect. The key-value part does work: a
 * put is recorded and then kept in memory, and a get answers from there without an entry.
 */
#pragma once

#include <map>
#include <string>

#include "host/client/AnalyticsApi.h"
#include "host/client/AppApi.h"
#include "standin/Trace.h"

namespace gamelayer::standin::client {

/// The app around the client, and its way to the analytics collector.
class App final : public host::client::AppApi, public host::client::AnalyticsApi {
public:
    explicit App(Recorder recorder) : record(std::move(recorder)) {}

    // Handed out unchanged by `getClientInfo`, and empty until it is set, as `RoomClient` does
    // from its user.
    std::string clientInfo;

    void dataReport(std::string_view main, std::string_view child) override { record("dataReport", main, child); }
    void onRecharge(int type) override { record("onRecharge", type); }
    void onWatchAd(int type, std::string_view params) override { record("onWatchAd", type, params); }
    void reportAdVideoShow() override { record("reportAdVideoShow"); }
    void onAppActionTrigger(int type, std::string_view params) override { record("onAppActionTrigger", type, params); }
    void onSetClipboard(std::string_view content) override { record("onSetClipboard", content); }
    void friendOperation(int type, UserId user) override { record("friendOperation", type, user); }
    std::string getClientInfo() const override { return clientInfo; }
    void asyncEvents(std::string_view events, int retryTimes) override { record("asyncEvents", events, retryTimes); }

    void putBoolForKey(std::string_view key, bool value) override {
        record("putBoolForKey", key, value);
        bools[std::string{key}] = value;
    }
    // The fallback is for keys that were not put: a stored false wins over a fallback of true.
    bool getBoolForKey(std::string_view key, bool fallback) const override {
        const auto found = bools.find(key);
        return found != bools.end() ? found->second : fallback;
    }
    void putStringForKey(std::string_view key, std::string_view value) override {
        record("putStringForKey", key, value);
        texts[std::string{key}] = value;
    }
    // Here too a stored empty text wins over the fallback.
    std::string getStringForKey(std::string_view key, std::string_view fallback) const override {
        const auto found = texts.find(key);
        return found != texts.end() ? found->second : std::string{fallback};
    }

private:
    Recorder record;
    // Separate maps, so a bool and a text under the same key do not overwrite each other.
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, std::string, std::less<>> texts;
};

} // namespace gamelayer::standin::client
