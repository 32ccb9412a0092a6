#pragma once

#include <map>

#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// The platform's accounts.
class UserService {
public:
    explicit UserService(WebPlatform& platform);

    /// A user's details as the service sends them: `nickName`, `colorfulNickName`, `clanName`, `role`, `propsId`, and
    /// for the simple information `vip` and `picUrl`. Every user exists, at first with no member but his id.
    Object& details(UserId user);

private:
    WebReply simpleInfo(const WebRequest& request);

    std::map<UserId, Object> users;
};

} // namespace gamelayer::standin
