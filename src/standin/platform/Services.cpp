#include "standin/platform/Services.h"

#include "standin/platform/ConfigFileService.h"
#include "standin/platform/DispatchService.h"
#include "standin/platform/ExchangeService.h"
#include "standin/platform/ExperienceService.h"
#include "standin/platform/GameAideService.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/PayService.h"
#include "standin/platform/RecordService.h"
#include "standin/platform/SettlementService.h"
#include "standin/platform/UserService.h"

namespace gamelayer::standin {

void addServices(WebPlatform& platform) {
    platform.service<ConfigFileService>();
    platform.service<DispatchService>();
    platform.service<ExchangeService>();
    platform.service<ExperienceService>();
    platform.service<GameAideService>();
    platform.service<RecordService>();
    platform.service<SettlementService>();
    platform.service<UserService>();
    platform.service<GameDataService>();
    platform.service<PayService>();
}

} // namespace gamelayer::standin
