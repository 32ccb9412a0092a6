#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Game/common/skill/GameSkill.h"
#include "Game/g1025/server/Define.h"
#include "Game/g1025/server/Explain.h"
#include "Game/g1025/server/GameConfig.h"
#include "Game/g1025/server/GameManager.h"
#include "Game/g1025/server/GamePlayer.h"
#include "Game/g1025/server/GameRank.h"
#include "Game/g1025/server/PotionEffects.h"
#include "Game/g1025/server/VideoAds.h"
#include "Game/g1025/server/task/PhaseTasks.h"
#include "engine_server/player/Players.h"

namespace gamelayer::g1025 {

/// How the heroes' skills treat builders: nobody is a team mate, everybody else an opponent; a skill credits no kill
/// of its own, it only marks its caster on a living target for the death that follows.
class RaceSkillRules final : public common::SkillRules<GamePlayer> {
public:
    explicit RaceSkillRules(GameMatch& gameMatch) : match(gameMatch) {}

    bool isTeamMate(const GamePlayer&, const GamePlayer&) const override { return false; }
    bool isOpponent(const GamePlayer& caster, const GamePlayer& other) const override { return &caster != &other; }
    bool casterActs(const GamePlayer& caster) const override;
    double damageOf(const common::SkillRecord& skill, const GamePlayer& caster,
                    const GamePlayer& target) const override;
    void beforeHit(GamePlayer& caster, GamePlayer& target) override;
    void onKill(GamePlayer& caster, GamePlayer& target) override;
    void setSpeed(GamePlayer& target, double amount) override;
    void restoreSpeed(GamePlayer& target) override;
    bool setDefence(GamePlayer& target, double amount) override;
    void restoreDefence(GamePlayer& target) override;
    void transfer(GamePlayer& caster, const Vector3& landing) override;

private:
    GameMatch& match;
};

/// One building race on the server: the lobby, hero selection, the building phase and the close. It owns the map,
/// the plots and every figure of the match.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);
    GameMatch(const GameMatch&) = delete;
    GameMatch& operator=(const GameMatch&) = delete;
    ~GameMatch();

    /// The host's switches of the mode.
    static void onLoad(Room& room);
    std::string_view phase() const { return curStatus.name; }

    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    GameConfig config;
    GameManager manager{*this};
    GameRank rank{*this};
    VideoAdHelper ads{*this};
    GamePotionEffect potions{*this};
    GameExplainNpcs explains{*this};
    MerchantConfig merchants{*this};
    RaceSkillRules skillRules{*this};
    common::SkillManager<GamePlayer> skills{room, skillRules};

    /// The buyer of each premium order still awaiting the platform's answer, once for each order, by the connection
    /// that asked for it: the order goes back under him even when he has left.
    std::multimap<Rakssid, UserId> payers;

    Phase curStatus = Status::Init;
    /// Seconds that the waiting has counted with enough players.
    int timer = 0;

    WaitingPlayerTask waitingPlayerTask{*this};
    GamePrepareTask gamePrepareTask{*this};
    GameRoleTask gameRoleTask{*this};
    GameTimeTask gameTimeTask{*this};
    GameOverTask gameOverTask{*this};

    void prepareMatch();
    void selectRoleMatch();
    void startMatch();
    void onTick(Ticks ticks);
    void doGameOver();
    void cleanPlayer();
    Ticks getGameRunningTime() const { return gameTimeTask.runTick.value_or(0); }
    bool isGameRunning() const { return curStatus.number >= Status::GameTime.number; }
    bool isGameOver() const { return curStatus == Status::GameOver; }
    bool isSelectRole() const { return curStatus == Status::SelectRole; }
    void onPlayerQuit(GamePlayer& player);
    void sendRealRankData(const GamePlayer& player) const;
    std::vector<std::shared_ptr<GamePlayer>> SortPlayersRank() const;
    void addPublicResources(GamePlayer& player);
    void subPublicResources(GamePlayer& player);

    // The settlement.
    /// The players by build progress, then the earlier build, then the higher user id; as the match ended, once it
    /// has.
    std::vector<std::shared_ptr<GamePlayer>> sortPlayerRank() const;
    /// 1-based; one past the end for a player who is not registered, or his place at the end once it came.
    int getPlayerRank(const GamePlayer& player) const;

    /// His build progress, as it stood at the end once the match has ended.
    double progressOf(const GamePlayer& player) const;

    /// The host's wall-clock second.
    UnixTime now() const;

private:
    struct Standing {
        double progress = 0;
        UnixTime buildTime = 0;
    };

    void registerListeners();
    void registerPlayerListener();
    /// The item skills of the heroes.
    void registerLogicListener();
    Standing standingOf(const GamePlayer& player) const;
    void doReward(const std::vector<std::shared_ptr<GamePlayer>>& ranking);
    Rakssid getWinnerPlayer();
    void sendGameSettlement(Rakssid winner);

    /// Progress and build time of every plot's owner as the match ended.
    std::optional<std::map<const GamePlayer*, Standing>> finalStandings;
    /// The places at the end, for the leaving report of a player who goes during the close.
    std::map<UserId, int> finalPlaces;
};

} // namespace gamelayer::g1025
