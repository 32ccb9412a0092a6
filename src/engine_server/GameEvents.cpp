/*
 * Connects two of the events to common data messages by name; the rest are not registered with
 * that channel here.
 */
#include "engine_server/GameEvents.h"

#include "engine_server/network/CommonDataEvents.h"

namespace gamelayer::server {

GameEvents::GameEvents(const LogUtil& logUtil, CommonDataEvents& commonData) : log(logUtil) {
    commonData.registerEvent("CloseVideoAdTip", CloseVideoAdTipEvent);
    commonData.registerEvent("RefreshProps", RefreshPropsEvent);
}

} // namespace gamelayer::server
