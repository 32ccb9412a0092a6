#pragma once

#include <string>
#include <string_view>

#include "engine_base/value/Value.h"
#include "host/client/AppApi.h"

namespace gamelayer {
class LogUtil;
}

namespace gamelayer::client {

/// The bridge to the app around the client. The engine's own variables are `ClientGame::prefs`.
class ClientHelper {
public:
    /// The type of `onRecharge` that sells diamonds.
    static constexpr int diamondRecharge = 1;

    ClientHelper(host::client::AppApi& appApi, const LogUtil& logUtil) : app(appApi), log(logUtil) {}

    void dataReport(std::string_view main, std::string_view child = {}) { app.dataReport(main, child); }
    void onRecharge(int type) { app.onRecharge(type); }
    void onWatchAd(int type, std::string_view params = {}) { app.onWatchAd(type, params); }
    void onReportAdVideoShow() { app.reportAdVideoShow(); }
    void onSetClipboard(std::string_view content) { app.onSetClipboard(content); }

    // The app's key-value store, which outlives the process.
    void putBoolForKey(std::string_view key, bool value) { app.putBoolForKey(key, value); }
    bool getBoolForKey(std::string_view key, bool fallback = false) const { return app.getBoolForKey(key, fallback); }
    void putStringForKey(std::string_view key, std::string_view value) { app.putStringForKey(key, value); }
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const {
        return app.getStringForKey(key, fallback);
    }

    void onAppActionTrigger(int type, std::string_view params = {});
    /// Calls a function of the app, with the parameters as key=value pairs.
    void callAppDataFunction(std::string_view name, Object params = {});
    /// Calls a function of the app, with the parameters as JSON.
    void callAppJsonFunction(std::string_view name, Object params = {});

private:
    host::client::AppApi& app;
    const LogUtil& log;
};

} // namespace gamelayer::client
