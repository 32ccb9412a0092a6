#pragma once

#include "Game/common/match/ArenaListener.h"
#include "Game/common/round/RoundMatch.h"
#include "Game/g1009/server/GameConfig.h"
#include "Game/g1009/server/GamePlayer.h"

namespace gamelayer::host {
struct CommodityInfo;
struct CommodityAttributes;
struct PurchaseMessage;
} // namespace gamelayer::host

namespace gamelayer::g1009 {

/// Hidden roles, round after round: one to three murderers, a sheriff and civilians. The murderers win once no
/// civilian is left; the civilians and the sheriff once no murderer is left or when the time is up. When the sheriff
/// dies or leaves, a civilian takes his place.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode.
    static void onLoad(Room& room);

    std::string_view phase() const;

    const GameConfig config;

    common::RoundMatch& round() { return roundMatch; }
    /// The scene of the round; before the first round, one drawn for it.
    Scene& getCurGameScene();
    /// Players with the murderer's or the civilian's role; the sheriff counts for neither.
    int getLifeTeams() const;

private:
    void registerListeners();

    // The round's rules, in the order of play.
    void drawScene();
    bool assignRole();
    void everyRunningSecond(Ticks roundTick, int secondsLeft);
    /// Decides the round by the roles left; true if it ended it.
    bool ifGameOverByPlayer();
    /// A decided round changes the chance of an extra murderer in the next.
    void afterWin(int winner);
    void transferSheriff(const GamePlayer& sheriff);
    void sendPlayerChangeTeam(const GamePlayer& player, int team) const;
    void resetScene();

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    bool onPlayerHurt(const common::Hit<GamePlayer>& hit);
    void onPlayerDie(GamePlayer& dead, GamePlayer* killer);
    void onPlayerQuit(GamePlayer& player);
    bool onPlayerBuyCommodity(Rakssid buyer, host::PurchaseMessage& msg) const;

    int countRole(int role) const;

    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    common::SceneRotation<Scene> scenes;
    Scene* curGameScene = nullptr;
    static constexpr int MORE_MURDERER_ODDS_GROWTH = 10;
    /// The chance in percent that a round gets one murderer more; it grows with each win of the civilians.
    int moreOneMurdererOdds = 0;
    common::RoundMatch roundMatch;
};

} // namespace gamelayer::g1009
