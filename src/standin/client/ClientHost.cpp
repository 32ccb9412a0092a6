/*
 * Fills a client's engine with its texts and first preference, and clears at the end of a game
 * what belonged to that game. Preferences, texts and the app's stored keys are left alone there,
 * so they carry over into the next one.
 */
#include "standin/client/ClientHost.h"

#include "engine_base/value/Files.h"
#include "standin/Assets.h"

namespace gamelayer::standin::client {

ClientHost::ClientHost(Scheduler& scheduler, Trace& trace, host::HttpApi& platform, const Identity& user)
    : clientLink(scheduler, trace, user.name), web(platform), gamePart(clientLink, user) {
    prefsPart.putBoolPrefs("RenderHeadText", true);
    const std::string path = assetPath("lang/en.json");
    for (const Field& text : readJson(readFile(path).value_or(""), path).entries()) {
        languagePart.texts[text.key()] = text.text();
    }
}

void ClientHost::beginGame(std::string_view gameType) {
    gamePart.begin(gameType);
}

void ClientHost::endGame() {
    clientLink.endGame();
    gamePart.end();
    networkPart.clientIds.clear();
    // Also releases what the function captured, such as a shared connection.
    networkPart.toServer = nullptr;
    devicePart.viewedUser.reset();
    windowsPart.reset();
}

} // namespace gamelayer::standin::client
