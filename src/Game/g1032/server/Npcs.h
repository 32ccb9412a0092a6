#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Game/common/transfer/PendingMoves.h"
#include "Game/g1032/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1032 {

class GameMatch;
class GamePlayer;

// The figures of the hall, each made from a row of its table at game init and standing for the life of the process.
// Try-out and mode figures answer hits and register with the manager under their entity ids; forge and tip figures
// are talking figures whose conversation the host runs.

/// Hands out a gun or item to try; a paint variant only to a player who owns that paint.
class GameExGunNpc {
public:
    GameExGunNpc(GameMatch& match, const Field& row);

    EntityId entityId{0};
    int itemId = 0;
    int itemNum = 0;
    std::string buyHint;
    Vector3 vec3;
    double yaw = 0;
    std::string actor;
    std::string gunName;
    bool isGun = false;
    bool isSprayPaint = false;

    /// Puts the figure up.
    void onCreate();
    void onPlayerHit(GamePlayer& player);
    void sendBuyToTarget(GamePlayer& player);
    /// The player confirmed the buy prompt.
    void onPlayerBuy(GamePlayer& player);

private:
    GameMatch& match;
};

/// Lets a player choose a camp and sends him to a match server of its game type; asks the move again while he stays.
class GameModeNpc {
public:
    GameModeNpc(GameMatch& match, const Field& row);

    EntityId entityId{0};
    std::string id;
    std::string name;
    std::string actor;
    Vector3 initPos;
    double yaw = 0;
    /// The game type of the match servers that it sends players to.
    std::string gameType;
    std::string hint;
    std::string campName1;
    std::string campName2;
    std::string actorName1;
    std::string actorName2;
    /// The players it sent who are still here.
    common::PendingMoves players;

    void onCreate();
    /// Every second: forgets those who left, asks again for those who stay.
    void onTick(Ticks tick);
    /// Forgets those who have left the hall.
    void checkPlayers();
    /// Asks the move again for each who waited more than ten seconds, to the game type that he chose last.
    void tryPlayerMatching();
    void onPlayerHit(GamePlayer& player);
    /// The player confirmed the prompt: the camp choice opens.
    void onPlayerSelected(GamePlayer& player);
    /// The player's camp is set: he is saved and sent.
    void onPlayerSelectRole(GamePlayer& player);
    /// The model shown for that team type: his worn skin of that type, else the figure's default.
    std::optional<std::string> getPlayerActor(const GamePlayer& player, std::string_view type) const;

private:
    GameMatch& match;
};

/// Where players forge, on their own panel.
class GameGunsForgeNpc {
public:
    GameGunsForgeNpc(GameMatch& match, const Field& row);

    EntityId entityId{0};
    Vector3 vec3;
    double yaw = 0;
    std::string name;
    std::string actor;

    void onCreate();

private:
    GameMatch& match;
};

// The readers of the figure tables: one figure per row, in row order.

/// "ExperienceGuns.csv".
void initExperienceGuns(GameMatch& match, const Field& rows);
/// "ModeNpc.csv".
void initModeNpcs(GameMatch& match, const Field& rows);
/// "GunsForgeNpc.csv".
void initGunsForgeNpcs(GameMatch& match, const Field& rows);
/// "TipNpc.csv".
void initTipNpcs(GameMatch& match, const Field& rows);

} // namespace gamelayer::g1032
