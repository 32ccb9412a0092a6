#pragma once

#include <set>
#include <string>
#include <utility>

#include "Game/g1005/server/GameConfig.h"
#include "engine_server/Room.h"

namespace gamelayer::host {
class ChestInventory;
class SignApi;
} // namespace gamelayer::host

namespace gamelayer::g1005 {

/// One of the two sides: its areas, its flags, its chests and the counters of the round.
class GameTeam {
public:
    /// What a block at a position means to a team.
    struct Placing {
        bool canPlace = true;
        /// It stands on one of the team's flag platforms.
        bool isPlaceFlag = false;
    };

    /// Puts up its sign and its chests. The configuration must outlive it.
    GameTeam(Room& teamRoom, const GameConfig& gameConfig, int teamId);

    const int id;
    const TeamConfig& config;
    const std::string color;

    // The counters of the round.
    int flags = 0;
    int kills = 0;
    int dies = 0;
    int score = 0;
    /// Follows logins and logouts only.
    int curPlayers = 0;

    void reset();
    void resetSignText() const;

    bool locInBornArea(const Vector3i& position) const { return config.bornArea.inArea(position); }
    /// The first of its flag areas that holds the position.
    const FlagArea* locInFlagArea(const Vector3i& position) const;
    /// In its born area or one of its flag areas.
    bool isOwnGround(const Vector3i& position) const {
        return locInBornArea(position) || locInFlagArea(position) != nullptr;
    }

    /// Fills a chest of its areas at its first opening in a round.
    void onChestOpen(const Vector3i& position, host::ChestInventory& chest);
    /// May count a flag for the team.
    Placing onBlockPlace(int blockId, int blockMeta, const Vector3i& position);

    void onPlayerKill();
    void onPlayerDeath();
    /// True if the kind had not been counted for it this round.
    bool onPlayerPlaceFlag(int flagId);
    void addPlayer() { ++curPlayers; }
    void subPlayer();

    std::string getDisplayName() const { return color + "[" + config.name + "]"; }

private:
    void placeStrips(const MapArea& area) const;

    Room& room;
    const GameConfig& game;
    host::SignApi& signs;
    std::set<Vector3i> openChestCache;
    std::set<int> flagCache;
};

/// The sign text of every team.
std::string_view signText(bool isChina);

} // namespace gamelayer::g1005
