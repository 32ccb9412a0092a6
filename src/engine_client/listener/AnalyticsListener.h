/*
 * Connects two host events to one `GameAnalytics`, which the handlers hold only by pointer or
 * reference, so it must outlive the subscriptions.
 */
#pragma once

#include <functional>

#include "engine_client/analytics/GameAnalytics.h"
#include "engine_client/listener/Listener.h"
#include "host/client/AnalyticsApi.h"

/// Hands the host's two analytics events on.
namespace gamelayer::client::AnalyticsListener {

inline void init(Listener& listener, GameAnalytics& gameAnalytics) {
    listener.registerCallBack<host::client::GameAnalyticsInitEvent>(
        std::bind_front(&GameAnalytics::init, &gameAnalytics));
    // The user's id is dropped; only the value and the parts go on.
    listener.registerCallBack<host::client::GameAnalyticsDesignEvent>(
        [&gameAnalytics](UserId, double value, const auto& parts) { gameAnalytics.design(value, parts); });
}

} // namespace gamelayer::client::AnalyticsListener
