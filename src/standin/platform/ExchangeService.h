#pragma once

#include <map>
#include <string_view>

#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// Exchange props: goods that wait at the platform until a game collects them. All of a user's props of one id are
/// consumed together, and only the request that takes them is confirmed.
class ExchangeService {
public:
    explicit ExchangeService(WebPlatform& platform);

    /// Gives him a prop, such as "Coin:3", which runs out at `expire` unless that is 0.
    void stock(UserId user, std::string_view gamePropsId, double propsAmount = 1, UnixTime expire = 0);
    /// His props as the service sends them, for a test that wants an odd one.
    Array& props(UserId user) { return stocks[user]; }

private:
    WebReply consume(const WebRequest& request);

    std::map<UserId, Array> stocks;
};

} // namespace gamelayer::standin
