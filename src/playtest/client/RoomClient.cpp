/*
 * Connects a user to a room's host and mirrors the server's bodies into the client's own game.
 * `enter` starts the game, sets the callbacks and logs in; from then on `look` compares the
 * server's connections with `seen` and spawns, moves, kills or logs out players to match. What the
 * client sends goes the other way, as an event on the server's link. Both ways out of a game pass
 * through `afterDestroy`, which lets go of the connection.
 */
#include "playtest/client/RoomClient.h"

#include <algorithm>

#include "engine_base/util/NumberUtil.h"
#include "host/server/NetworkApi.h"

namespace gamelayer::playtest {
namespace {

standin::client::Identity identityOf(const standin::User& user) {
    return {user.attr.userId, user.attr.name, static_cast<int>(user.sex), user.attr.team};
}

ClientOptions withUser(ClientOptions options, const standin::User& user) {
    options.user = identityOf(user);
    return options;
}

} // namespace

// The bases are initialised before `user`, so the identity is read from `serverUser` before that
// is moved away.
RoomClient::RoomClient(const std::shared_ptr<Stage>& stage, standin::User serverUser, ClientOptions options)
    : StageHolder{stage},
      ClientRig(stage->scheduler, stage->trace, stage->platform, withUser(std::move(options), serverUser)),
      user(std::move(serverUser)) {
    host().app().clientInfo = user.clientInfo;
    host().game().enableIndie = user.enableIndie;
    host().language().current = user.language;
}

RoomClient::~RoomClient() {
    // The connection is shared and may outlive this client, while its callbacks hold `this`.
    if (connection) connection->client = {};
}

Actor RoomClient::join(Rig& room) {
    return enter(room, user);
}

Actor RoomClient::follow(Rig& room, const Actor& followed, host::FollowEnterType how) {
    // Changes a copy, so that a later `join` does not announce him as a follower.
    standin::User follower = user;
    follower.attr.followEnterType = how;
    follower.attr.targetUserId = followed.userId();
    return enter(room, follower);
}

Actor RoomClient::enter(Rig& room, const standin::User& announced) {
    if (room.stage != heldStage) throw UsageError("a client can enter only the rooms of its stage");
    if (isInGame()) destroyGame();
    room.settle();

    initGame(room.config.gameType);
    Actor entered = lastActor.emplace(room.connect(announced));
    serverLink = room.host.link;
    server = &room.host;
    connection = entered.connection().shared_from_this();
    // Cuts trailing slashes: in "maps/a//" the last other character is at 5, so 6 are kept. For an
    // empty or all-slash folder, npos + 1 wraps to 0 and nothing is left.
    connectHooks(room.mapFolder.substr(0, room.mapFolder.find_last_not_of('/') + 1));
    // The hooks are in place by now, so whatever the login sets off finds them.
    connection->login();
    room.settle();
    return entered;
}

void RoomClient::connectHooks(const std::string& mapFolder) {
    // The folder is captured by copy, as the argument is a temporary of `enter`.
    connection->client.onEnter = [this, mapFolder] {
        host().game().user.teamId = connection->body().state.team;
        loadMap({.map = mapFolder, .root = rootFolder});
        // The balances are filled in before `ready`, so that code started by it can read them
        // already.
        lookAtWallet(connection->body().state);
        ready();
        look();
    };
    connection->client.onCommonData = [this](std::string_view name, std::string_view key, std::string_view data) {
        // Looks first, since the message may concern a player or body that the client does not
        // know yet.
        look();
        host().network().receive(name, key, data);
    };
    connection->client.onClosed = [this] { onClosed(); };
    // Captures the link and the connection instead of `this`, so it stays with the connection it
    // was made for. Once that is closed, messages are dropped.
    host().network().toServer = [link = serverLink, sender = connection](const auto& key, const auto& data) {
        if (sender->isOpen()) link->raise<host::ClientCommonDataEvent>(sender->getPlatformUserId(), key, data);
    };
}

void RoomClient::onClosed() {
    const standin::Connection::Screen& screen = connection->screen;
    if (screen.gameOverCode) {
        raise<host::client::GameOverEvent>(screen.gameOverMessage ? toText(screen.gameOverMessage->number) : "");
    }
    destroyGame();
}

void RoomClient::afterDestroy() {
    seen.clear();
    // The member is emptied before anything is called, so a nested pass finds no connection;
    // `ended` keeps the object alive meanwhile.
    if (const auto ended = std::exchange(connection, nullptr)) {
        // Without callbacks, the closing cannot come back as `onClosed`.
        ended->client = {};
        ended->closeLater();
    }
}

void RoomClient::beforeFrame() {
    if (!connection) return;
    if (serverLink->isRunning()) {
        look();
    } else {
        destroyGame();
    }
}

void RoomClient::look() {
    if (!host().game().getWorld()) return;
    lookAtWallet(connection->body().state);
    const auto present = server->connections();
    for (const auto& other : present) {
        if (other->isPlaying()) lookAt(*other);
    }
    // Loops over a copy, because the body erases from `seen`.
    for (const auto& [other, last] : std::map{seen}) {
        // Someone who is connected but not playing keeps his entry; only a missing connection
        // counts as a logout.
        if (std::ranges::count(present, other, &standin::Connection::getPlatformUserId) > 0) continue;
        seen.erase(other);
        host().game().logOutPlayer(other);
    }
}

void RoomClient::lookAt(const standin::Connection& other) {
    standin::client::Game& hostGame = host().game();
    const standin::Body& body = other.body();
    const UserId who = other.getPlatformUserId();
    const bool isOwn = who == userId();

    // Inserts on first sight only, so `lastBody` is the body known until now. If body 7 gives way
    // to 9, `lastBody` is 7 and he spawns again; on first sight both are equal and `isNew`
    // decides.
    const auto [entry, isNew] = seen.try_emplace(who, body.hashCode());
    const EntityId lastBody = std::exchange(entry->second, body.hashCode());
    // His own first entity came with the world.
    if (isNew ? !isOwn : lastBody != body.hashCode()) {
        standin::client::Identity identity = identityOf(other.user);
        // The body's present team replaces the one from the user's attributes.
        identity.teamId = body.state.team;
        hostGame.spawnPlayer(identity);
    }

    const auto entity = hostGame.player(who);
    host().network().clientIds[body.hashCode()] = entity->hashCode();
    entity->isFlying = body.state.isFlying;
    // He moves his own entity himself.
    if (!isOwn) {
        entity->position = body.state.position;
        entity->yaw = body.state.yaw;
        entity->pitch = body.state.pitch;
    }
    // The test of `isAlive` is there because the body can stay dead over many looks.
    if (body.state.isDead && entity->isAlive) hostGame.killPlayer(who);
}

void RoomClient::lookAtWallet(const standin::Body::State& own) {
    standin::client::Wallet& wallet = host().game().belongings->wallet;
    wallet.diamondsBlues = own.balances.diamondBlues;
    wallet.diamondsGolds = own.balances.diamondGolds;
    wallet.golds = own.balances.golds;
    // A currency that does not convert to 64 bits counts as 0.
    wallet.currency = truncateTo<std::int64_t>(own.currency).value_or(0);
}

} // namespace gamelayer::playtest
