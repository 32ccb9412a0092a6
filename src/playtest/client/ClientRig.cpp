#include "playtest/client/ClientRig.h"

namespace gamelayer::playtest {

using namespace host::client;

ClientRig::ClientRig(standin::Scheduler& queue, standin::Trace& sharedTrace, host::HttpApi& platform,
                     ClientOptions options)
    : scheduler(queue),
      trace(sharedTrace),
      side(options.user.name),
      frameTime(options.frameTime),
      standIn(queue, sharedTrace, platform, options.user),
      layer(withVersion(standIn, options.isTestBuild), queue, std::move(options.plugins), std::move(options.settings),
            Random{static_cast<std::uint64_t>(options.user.userId.value())}) {
    standIn.link().attach(&layer.events());
    standIn.game().onLeave = [this] { destroyGame(); };
    layer.guard().onFailure(
        [this](const Guard::Failure& failure) { failures.push_back(failure.where + ": " + failure.error); });
}

// Called while the layer's arguments are evaluated, so the version is already set when the layer
// is constructed.
standin::client::ClientHost& ClientRig::withVersion(standin::client::ClientHost& hostToSet, bool isTestBuild) {
    if (isTestBuild) hostToSet.engine().version = host::EngineApi::firstTestVersion;
    return hostToSet;
}

void ClientRig::startGame(std::string_view gameType, const ClientFolders& folders) {
    initGame(gameType);
    loadMap(folders);
    ready();
}

void ClientRig::initGame(std::string_view gameType) {
    if (isInGame()) throw UsageError(side + " is still in a game");
    standIn.beginGame(gameType);
    if (!layer.startGame(gameType)) {
        // The host's game was begun before the layer was asked, so a refusal must end it again.
        standIn.endGame();
        throw UsageError(side + " could not start " + std::string{gameType} + ": " + takeFailures().back());
    }
    raise<GameInitEvent>(gameType);
    scheduleFrame();
}

void ClientRig::loadMap(const ClientFolders& folders) {
    raise<GameLoadMapSuccessEvent>(folders.map, folders.root);
    standIn.game().loadWorld();
}

void ClientRig::destroyGame() {
    // Raised while the host's game still exists, so that handlers can use it; the hook for
    // subclasses comes last.
    raise<GameDestroyEvent>();
    standIn.endGame();
    afterDestroy();
}

void ClientRig::enableAnalytics() {
    raise<GameAnalyticsInitEvent>(true, scheduler.now(), "G1", "Standin");
}

void ClientRig::scheduleFrame() {
    standIn.link().afterInGame(frameTime, [this] {
        // The next frame is booked first, so an exception from this one does not break the chain.
        scheduleFrame();
        beforeFrame();
        frame(frameTime);
    });
}

// Goes straight to the layer's events instead of through the link, as `raise` would.
void ClientRig::frame(Millis length) {
    // Frames would drown the trace.
    layer.events().raise<GameMainTickEvent>(length);
}

void ClientRig::receive(std::string_view key, std::string_view data) {
    standIn.network().receive(standin::client::Network::layerName, key, data);
    scheduler.settle();
}

client::ClientGame& ClientRig::game() {
    if (!isInGame()) throw UsageError(side + " is in no game");
    return *layer.game();
}

std::vector<std::string> ClientRig::logLines() const {
    std::vector<std::string> lines;
    for (const standin::TraceEntry& call : calls("log")) lines.push_back(call[0].text());
    return lines;
}

std::vector<std::string> ClientRig::sent(std::string_view key) const {
    std::vector<std::string> payloads;
    // The first argument of such a call is the key, the second the payload. Nothing is cleared
    // here between games, so payloads of earlier games are included.
    for (const standin::TraceEntry& call : calls("sendLuaCommonData")) {
        if (call[0].text() == key) payloads.push_back(call[1].text());
    }
    return payloads;
}

} // namespace gamelayer::playtest
