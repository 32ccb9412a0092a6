#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "playtest/Rig.h"
#include "playtest/client/ClientRig.h"

namespace gamelayer::playtest {

/// Keeps a stage alive for the base classes that come after this one.
struct StageHolder {
    std::shared_ptr<Stage> heldStage;
};

/// A client that enters rooms, one after another. Common data travels between it and the room through the queue, and
/// before each frame and message it learns of its wallet and of the players' spawns, moves, deaths and logouts.
///
/// When the connection closes the game is destroyed, after `GameOverEvent` if he was sent off; and when the game is
/// destroyed, as after `exitGame`, the connection closes.
class RoomClient : private StageHolder, public ClientRig {
public:
    /// `options.user` is taken from `serverUser`.
    RoomClient(const std::shared_ptr<Stage>& stage, standin::User serverUser, ClientOptions options = {});
    ~RoomClient() override;

    /// The client's root folder in later games; see `ClientFolders`.
    std::string rootFolder = ClientFolders{}.root;

    /// Leaves the game that it is in, and enters the room, which must be on the same stage. As with `Rig::join`, he
    /// usually is ready when this returns.
    Actor join(Rig& room);
    /// As `join`, to watch the friend or to play with him.
    Actor follow(Rig& room, const Actor& followed, host::FollowEnterType how = host::FollowEnterType::Watch);
    /// Its user in the room that it entered last.
    const Actor& actor() const { return lastActor.value(); }

private:
    Actor enter(Rig& room, const standin::User& announced);
    void connectHooks(const std::string& mapFolder);
    void onClosed();
    void beforeFrame() override;
    void afterDestroy() override;
    void look();
    void lookAt(const standin::Connection& other);
    void lookAtWallet(const standin::Body::State& own);

    standin::User user;
    std::optional<Actor> lastActor;
    /// The server may be gone at any time; `server` is good only while its link runs.
    std::shared_ptr<standin::Link> serverLink;
    standin::ServerHost* server = nullptr;
    std::shared_ptr<standin::Connection> connection;
    /// The players in sight, each with the server's id of the body that this client knows.
    std::map<UserId, EntityId> seen;
};

} // namespace gamelayer::playtest
