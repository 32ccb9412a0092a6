#include "standin/platform/Services.h"

#include "standin/platform/GameDataService.h"
#include "standin/platform/PayService.h"
#include "standin/platform/UserService.h"

namespace gamelayer::standin {

void addServices(WebPlatform& platform) {
    platform.service<UserService>();
    platform.service<GameDataService>();
    platform.service<PayService>();
}

} // namespace gamelayer::standin
