#include "standin/client/ClientHost.h"

namespace gamelayer::standin::client {

ClientHost::ClientHost(Scheduler& scheduler, Trace& trace, const Identity& user)
    : clientLink(scheduler, trace, user.name), gamePart(clientLink, user) {
    prefsPart.putBoolPrefs("RenderHeadText", true);
}

void ClientHost::beginGame(std::string_view gameType) {
    gamePart.begin(gameType);
}

void ClientHost::endGame() {
    clientLink.endGame();
    gamePart.end();
    networkPart.clientIds.clear();
    networkPart.toServer = nullptr;
    devicePart.viewedUser.reset();
}

} // namespace gamelayer::standin::client
