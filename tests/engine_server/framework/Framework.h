#pragma once

#include <string>
#include <vector>

#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "standin/platform/UserService.h"
#include "support/Playtest.h"

/// What the framework's tests share. They play small modes of their own.
namespace gamelayer::server::framework {

using namespace host;
using namespace playtest;
using namespace test;
using namespace testing;

using Texts = std::vector<std::string>;

/// The first two users of every rig.
inline constexpr UserId annId{1001};
inline constexpr UserId bobId{1002};

template <class Event>
void on(Room& room, std::function<typename ModeCallbackOf<Event>::Type> callback) {
    room.baseListener().registerCallBack<Event>(std::move(callback));
}

/// A mode without any callback.
inline void bareMode(Room& /*room*/) {}

/// A mode whose players become ready and get new bodies, and nothing else.
inline void plainMode(Room& room) {
    on<PlayerReadyEvent>(room, [](BasePlayer&) { return 0; });
    on<PlayerRespawnEvent>(room, [](BasePlayer&) { return 0; });
}

/// Makes every player a `Player`.
template <class Player>
void modeWith(Room& room) {
    plainMode(room);
    on<PlayerLoginEvent>(
        room, [&room](const ClientPeerPtr& peer) { return LoginAnswer{.player = makePlayer<Player>(room, peer)}; });
}

inline PlayerPtr playerOf(Rig& game, const Actor& actor) {
    return game.room().playerManager().getPlayerByUserId(actor.userId());
}

/// Sets members of the user's details on the platform, from a JSON object.
inline void setDetails(Rig& game, UserId user, std::string_view json) {
    const Value changes = parseJson(json);
    Object& details = game.platform.service<standin::UserService>().details(user);
    for (const auto& change : members(changes)) details[change.key()] = change.value();
}

/// A table's text from lines whose cells are parted by "|", the first of them the titles.
inline std::string table(const Texts& lines) {
    std::string text = "\n";
    for (const std::string& line : lines) text += line + "\n";
    std::ranges::replace(text, '|', '\t');
    return text;
}

/// The server's host calls and events since the trace was last cleared, as texts.
inline Texts allCalls(const Rig& game) {
    Texts texts;
    for (const standin::TraceEntry& entry : game.trace.find("server")) texts.push_back(entry.text());
    return texts;
}

/// Lets the 100 ms steps begin, and forgets what has happened so far.
inline void warmUp(Rig& game) {
    game.run(1s);
    game.trace.clear();
}

} // namespace gamelayer::server::framework
