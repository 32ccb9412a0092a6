/*
 * Takes a GM command from a client message to the function registered under its name. `init`
 * subscribes to the messages, `onMessage` checks the sender's rights and finds him, and
 * `callCommand` looks the name up in a table that the constructor fills and modes can extend. The
 * built-in commands treat their arguments as unchecked: a missing or unsuitable one ends the
 * command without effect.
 */
#include "engine_server/GMHelper.h"

#include "engine_base/Random.h"
#include "engine_server/BaseMain.h"
#include "engine_server/RoomSettings.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"

namespace gamelayer::server {
namespace {

// In seconds. `inGameTime` is the moment from which play time is counted, so taking 300 off it
// makes the session five minutes longer when the player logs out.
constexpr UnixTime addedGameTime = 300;

void setAllowFlying(BasePlayer& sender, GMParams /*params*/) {
    // With the half block that every teleport adds, he rises by one.
    sender.teleportPosWithYaw(VectorUtil::add3(sender.getPosition(), {0, 0.5, 0}), sender.getYaw());
    sender.setFlying(true);
    sender.setAllowFlying(true);
}

} // namespace

GMHelper::GMHelper(host::HostApi& hostApi, const RoomSettings& roomSettings, const BaseMain& baseMain,
                   CommonDataEvents& commonDataEvents, PlayerManager& playerManager, DBManager& dbManager,
                   Random& generator)
    : host(hostApi),
      settings(roomSettings),
      main(baseMain),
      commonData(commonDataEvents),
      players(playerManager),
      documents(dbManager),
      random(generator) {
    // Most of these functions hold `this`, which is why the class cannot be copied: the copy's
    // commands would still act on the first object.
    commands = {
        {"setAllowFlying", setAllowFlying},
        {"findLifePlayer", [this](BasePlayer& sender, GMParams) { findLifePlayer(sender); }},
        {"addItem", [this](BasePlayer& sender, GMParams params) { addItem(sender, params[0]); }},
        {"addGameTime", [](BasePlayer& sender, GMParams) { sender.inGameTime -= addedGameTime; }},
        {"clearDBAndLogout", [this](BasePlayer& sender, GMParams) { clearDBAndLogout(sender); }},
        {"openCommonPacketDebug", [this](BasePlayer&, GMParams) { commonData.IsDebug = true; }},
        {"closeCommonPacketDebug", [this](BasePlayer&, GMParams) { commonData.IsDebug = false; }},
        {"changeCloth", [this](BasePlayer& sender, GMParams params) { changeCloth(sender, params[0], false); }},
        {"resetCloth", [this](BasePlayer& sender, GMParams params) { changeCloth(sender, params[0], true); }},
        {"clearInventory", [](BasePlayer& sender, GMParams) { sender.clearInv(); }},
    };
}

void GMHelper::init() {
    commonData.registerCallBack(
        "GMCommand", [this](UserId senderId, Payload& payload) { onMessage(senderId, payload.json()); },
        PayloadForm::Json);
}

void GMHelper::registerCommand(std::string name, Command command) {
    commands.insert_or_assign(std::move(name), std::move(command));
}

void GMHelper::callCommand(BasePlayer& player, std::string_view name, GMParams params) const {
    const auto found = commands.find(name);
    if (found == commands.end()) return;
    // A copy, since a command may replace itself.
    const Command command = found->second;
    command(player, params);
}

// The one place where rights are checked. The list is read for each message, and a test build does
// not consult it. A sender who is no player is looked for among the watchers.
void GMHelper::onMessage(UserId senderId, const Value& message) const {
    if (!main.isTest() && !settings.gmUserIds.contains(senderId)) return;
    PlayerPtr sender = players.getPlayerByUserId(senderId);
    if (!sender) sender = players.getWatcherByUserId(senderId);
    const auto name = asText(member(message, "name"));
    if (sender && name) callCommand(*sender, *name, GMParams{elements(member(message, "params"))});
}

// Teleports the sender to a random living player other than himself. With fewer than two living
// players nothing happens, so there is always somebody to choose from.
void GMHelper::findLifePlayer(BasePlayer& sender) {
    auto living = players.copyPlayers();
    std::erase_if(living, [](const PlayerPtr& player) { return player->isDead(); });
    if (living.size() < 2) return;
    // Counted while a living sender is still in the list: of three living players, he being one,
    // two remain to choose from.
    const std::size_t choices = sender.isDead() ? living.size() : living.size() - 1;
    std::erase_if(living, [&](const PlayerPtr& player) { return player.get() == &sender; });
    sender.teleportPos(living[random.index(choices)]->getPosition());
}

// Gives a full stack. An item for which the host knows no stack limit is not given.
void GMHelper::addItem(BasePlayer& sender, const Value& itemId) const {
    const auto id = asInteger(itemId);
    if (!id) return;
    if (const auto stackLimit = host.items().getItemStackLimit(*id)) sender.addItem(*id, *stackLimit);
}

void GMHelper::clearDBAndLogout(BasePlayer& sender) {
    documents.clearPlayerDBData(sender);
    host.match().sendGameover(sender.rakssid, IMessages::msgGameOver, host::GameOverCode::GameOver);
}

void GMHelper::changeCloth(BasePlayer& sender, const Value& partName, bool fromStart) {
    const auto part = asText(partName);
    if (!part) return;
    // A part not seen before starts at 0, so its first change tries on 1, the next 2, and so on. A
    // reset goes back to 1.
    int& clothesId = clothesIds[*part];
    clothesId = fromStart ? 1 : clothesId + 1;
    sender.changeClothes(*part, clothesId);
}

} // namespace gamelayer::server
