#pragma once

#include <map>
#include <optional>
#include <string>

#include "Game/common/match/ArenaPlayer.h"
#include "Game/g1022/server/Define.h"

namespace gamelayer::g1022 {

class GameMatch;
class GameFlag;
struct FashionRow;
struct GameTeam;
struct OccupationRow;

/// Fashion statuses. One that a player does not own is not stored.
namespace Fashion {
inline constexpr int notOwned = 1;
inline constexpr int owned = 2;
inline constexpr int worn = 3;
} // namespace Fashion

/// A player of capture the flag. His money and fashions last from match to match; his class, team, flag and scores
/// last one match.
class GamePlayer final : public common::ArenaPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& flagMatch)
        : ArenaPlayer(playerRoom, peer), match(flagMatch) {}

    /// A mirror of his host currency.
    double money = 0;
    /// By fashion id.
    std::map<std::string, int> fashions;
    /// His team's id; 0 without a team.
    int teamId = 0;
    int occupationId = 0;
    /// His class, which lives as long as the match object.
    const OccupationRow* config = nullptr;
    double defense = 0;
    double damage = 0;
    double attackX = 0;
    double addDefense = 0;
    /// The flag that he carries; the scenes live as long as the server.
    GameFlag* flag = nullptr;
    /// Sent to the class selection for this match.
    bool isInGame = false;

    void init() override;
    std::string getDisplayName() const override;
    std::string buildShowName() const override;
    std::optional<int> shownKills() const override;

    void reset();
    /// The figures of the platform's last reward answer, back to those of no answer.
    void clearReward();
    void initDataFromDB(const Object& data);
    void savePlayerData(bool immediate) const;
    void onMoneyChange();

    // Places.
    void teleInitPos();
    void teleSelectRole();
    void teleScenePos();
    void respawnInGame();

    // Team and class.
    void setTeam(GameTeam* team);
    int getTeamId() const { return teamId; }
    GameTeam* getTeam() const;
    void onSelectRole(const OccupationRow* occupation);
    void setAddDefense(double value) { addDefense = value; }

    // Scores and flags.
    void onKill();
    void onWin();
    void onGetFlagAfterHint() const;
    void onGetFlag(GameFlag& taken);
    void onHandedInFlag();
    void onQuit() const;

    // Fashions.
    bool hasFashion(const FashionRow& fashion) const;
    void useFashions();
    void useFashion(const FashionRow& fashion);
    bool buyFashion(const FashionRow& fashion);
    void sendFashionData() const;
    void sendSkillData() const;

private:
    void resetScores();
    void giveKit(const OccupationRow& occupation);
    void giveEffect(const Effect& effect);

    GameMatch& match;
};

} // namespace gamelayer::g1022
