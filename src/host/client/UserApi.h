#pragma once

#include <string>

#include "engine_base/Ids.h"

namespace gamelayer::host::client {

struct User {
    /// The name that the engine shows for him. The layer may change it.
    std::string userName;
};

/// The users of the room, as the engine lists them.
class UserApi {
public:
    virtual ~UserApi() = default;
    /// Null while he is not listed. The layer does not keep the pointer.
    virtual User* findUser(UserId user) = 0;
};

} // namespace gamelayer::host::client
