#include "standin/platform/Services.h"

#include "standin/platform/UserService.h"

namespace gamelayer::standin {

void addServices(WebPlatform& platform) {
    platform.service<UserService>();
}

} // namespace gamelayer::standin
