/*
 * Carries one user through his lives and connections: the object stays, while the peer and the
 * entity it points to are exchanged or dropped. Construction binds the peer and reads the room
 * service's attributes; `init` then requests the user details, and `finishLogin` completes the
 * login when the reply comes. `respawn` starts a further life, whereas `takeOver` continues the
 * present one on a new connection. Delayed callbacks hold weak pointers, so they do nothing once
 * the object is gone.
 */
#include "engine_server/player/BasePlayer.h"

#include <fmt/core.h>

#include "engine_base/TextFormat.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/ReportManager.h"
#include "engine_server/Room.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/AppProps.h"
#include "engine_server/player/Minors.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"
#include "host/server/HostApi.h"

namespace gamelayer::server {

using host::FollowEnterType;

BasePlayer::BasePlayer(Room& playerRoom, const host::ClientPeerPtr& peer)
    : PlayerOperations(playerRoom), inGameTime(playerRoom.clock().now()) {
    // Must come first, because `initDynamicAttr` looks the user up by the id set here. The details
    // can't be requested from the constructor: `weak_from_this` is empty until a shared pointer
    // owns the object, which is why `makePlayer` calls `init` afterwards.
    bind(peer);
    initDynamicAttr();
}

void BasePlayer::bind(const host::ClientPeerPtr& peer) {
    clientPeer = peer;
    entityPlayerMP = peer->getEntityPlayer();
    userId = peer->getPlatformUserId();
    rakssid = peer->getRakssid();
    name = peer->getName();
    // Starts at -1, so the binding in the constructor makes it 0, the first life.
    ++respawnTimes;
}

void BasePlayer::respawn(const host::ClientPeerPtr& peer) {
    // Raises `respawnTimes` above 0 before the props are applied, so only the repeating ones are.
    bind(peer);
    useAppProps();
}

void BasePlayer::initDynamicAttr() {
    const auto attributes = room.host().roomManager().getUserAttrInfo(userId);
    if (!attributes) return;
    dynamicAttr = *attributes;
    vip = dynamicAttr.vip;

    const PlayerPtr followed = room.playerManager().getPlayerByUserId(dynamicAttr.targetUserId);
    if (!followed) return;
    const std::string shownName = StringUtil::cleanName(dynamicAttr.name);
    if (dynamicAttr.followEnterType == FollowEnterType::Play) {
        room.packetSender().sendFollowerInfo(followed->rakssid, shownName);
        // `erase` reports whether he was on the list, so the report is sent only for someone who
        // watched this player before and now comes to play.
        if (followed->watchList.erase(userId)) room.packetSender().sendDataReport(rakssid, "follow_game_enter_suc");
    } else if (dynamicAttr.followEnterType == FollowEnterType::Watch) {
        room.packetSender().sendWatcherInfo(followed->rakssid, shownName);
        followed->watchList.insert(userId);
    }
}

void BasePlayer::initStaticAttr(std::optional<int> teamId) {
    room.webService().GetUserAttr(userId, [weak = weak_from_this(), teamId](const Value& details) {
        const PlayerPtr self = weak.lock();
        // The peer is checked too, since the object outlives a logout. The details serve here only
        // to tell whether the request succeeded. Without a given team, the room's is read at the
        // time of the reply.
        if (self && self->clientPeer) self->finishLogin(!details.is_null(), teamId.value_or(self->dynamicAttr.team));
    });
}

void BasePlayer::takeUserDetails(const Value& details) {
    const auto textOf = [&](std::string_view key) {
        // Only real strings count, so a number or boolean in these fields is treated as absent.
        const Value& value = member(details, key);
        return value.is_string() ? asText(value) : std::nullopt;
    };
    const auto nickName = textOf("nickName");
    colorfulNickName = asText(member(details, "colorfulNickName"));
    name = nickName ? StringUtil::reconstructName(*nickName, textOf("colorfulNickName").value_or(""))
                    : StringUtil::reconstructName(name);
    staticAttr.clanName = StringUtil::cleanName(textOf("clanName").value_or(""));
    staticAttr.role = asInteger(member(details, "role")).value_or(StaticAttr::noClan);
    // Details can arrive more than once, as after a second login; without this the ids would pile
    // up.
    staticAttr.props.clear();
    for (const Value& prop : elements(member(details, "propsId"))) {
        if (auto id = asText(prop)) staticAttr.props.push_back(std::move(*id));
    }
}

void BasePlayer::finishLogin(bool hasDetails, int teamId) {
    isLoginSuccess = hasDetails;
    if (hasDetails) room.userExpManager().getUserExpCache(userId);
    const PlayerManager& players = room.playerManager();
    sendLoginResult(hasDetails, teamId, "", players.getPlayerCount(), players.getMaxPlayer());
    // `hasHadDetails` is set only on success, so a login whose details failed leaves the items due
    // for the next one.
    if (hasDetails) {
        setShowName(buildShowName());
        // After a second login he still carries the items of the first.
        const bool withItems = !std::exchange(hasHadDetails, true);
        room.appProps().useAppProps(*this, respawnTimes == 0, withItems);
    }
    Minors::checkAtLogin(room, shared_from_this());
}

void BasePlayer::sendLoginResult(bool isSuccess, int teamId, std::string_view teamName, int playerNum, int maxPlayer) {
    if (clientPeer) clientPeer->sendLoginResult(isSuccess, teamId, teamName, playerNum, maxPlayer);
    // A plain name needs no broadcast; this is for players whose details gave a colorful one.
    if (!isSuccess || !colorfulNickName) return;
    room.log().log(fmt::format("[SyncPlayerName] userId={} name={}", userId.value(), name), LogLevel::Info);
    room.packetSender().broadCastLuaCommonData("SyncPlayerName",
                                               toJson(Object{{"userId", userId.value()}, {"name", name}}));
}

void BasePlayer::takeOver(const host::ClientPeerPtr& peer) {
    // The copy keeps the old body alive while it is read and after the member is replaced. A
    // player whose handles were dropped has no body to take over from, so this must run before
    // `dropHandles`.
    const host::PlayerEntityPtr earlier = entityPlayerMP;
    const host::PlayerEntityPtr body = peer->getEntityPlayer();
    const Vector3 position = earlier->getPosition();
    const double yaw = earlier->getYaw();
    body->clonePlayer(*earlier, true);
    // The old body's team is passed along, so he keeps it instead of getting the room's.
    // `respawnTimes` is left alone, because this is still the same life.
    initStaticAttr(earlier->getTeamId());

    clientPeer = peer;
    entityPlayerMP = body;
    rakssid = peer->getRakssid();
    isKickOut = false;
    // Position and yaw were read from the old body and are captured by value. The teleport acts on
    // whatever body he has when the timer fires.
    const auto putBack = [weak = weak_from_this(), position, yaw] {
        if (const PlayerPtr self = weak.lock()) self->teleportPosWithYaw(position, yaw);
    };
    room.luaTimer().schedule(putBack, 100ms);
}

void BasePlayer::dropHandles() {
    // Without a peer, `mayBuy` turns false and a late reply with user details is ignored. The ids
    // and the name remain usable.
    clientPeer.reset();
    entityPlayerMP.reset();
    isReady = false;
}

void BasePlayer::onPlayerLogout() {
    // The report is made after the handles are gone, so it can't draw on the entity or the peer.
    dropHandles();
    room.reportManager().onPlayerLogout(*this);
}

std::string BasePlayer::buildShowNameFor(std::string_view shownName, std::string_view namePrefix) const {
    std::vector<std::string> lines;
    if (staticAttr.role != StaticAttr::noClan) lines.push_back(getClanName());
    room.playerIdentityCache().buildNameList(userId, lines, shownName, namePrefix);
    return StringUtil::join(lines, "\n");
}

std::string BasePlayer::getClanName() const {
    using namespace TextFormat;
    const bool isChina = room.baseMain().isChina();
    std::string clan = colorGreen + staticAttr.clanName;
    // A role other than these three shows the bare clan name. Role 10 outside China gives the name
    // in green, then "[Elder]" in red.
    switch (staticAttr.role) {
        case 0: return clan + colorWrite + (isChina ? "[成员]" : "[Member]");
        case 10: return clan + colorRed + (isChina ? "[长老]" : "[Elder]");
        case 20: return clan + colorOrange + (isChina ? "[酋长]" : "[Chief]");
        default: return clan;
    }
}

void BasePlayer::useAppProps() {
    room.appProps().useAppProps(*this, respawnTimes == 0);
}

bool BasePlayer::mayBuy() const {
    return !isKickOut && clientPeer && !room.dbManager().isPlayerLoadFailed(userId);
}

void BasePlayer::consumeDiamonds(int uniqueId, double diamonds, std::string_view remark, bool isConsume) {
    // `mayBuy` also guarantees that the peer is not null, so it has to stay in front of the call.
    if (mayBuy()) clientPeer->consumeDiamonds(uniqueId, diamonds, remark, isConsume);
}

void BasePlayer::consumeGolds(int uniqueId, double golds, std::string_view remark, bool isConsume) {
    if (mayBuy()) clientPeer->consumeGolds(uniqueId, golds, remark, isConsume);
}

} // namespace gamelayer::server
