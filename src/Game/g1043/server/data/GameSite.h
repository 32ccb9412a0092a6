#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class BaseProcess;
class GameMatch;
class GamePlayer;
class SiteProcess;

/// A place with the way one faces there.
struct SitePoint {
    Vector3 position;
    double yaw = 0;
};

/// A row of "Site.csv": an arena's waiting point and the spawn points of its two sides.
struct SiteRow {
    int id = 0;
    SitePoint initPos;
    std::vector<SitePoint> apos;
    std::vector<SitePoint> bpos;

    /// Each side has a point at least.
    static SiteRow read(const Field& row);
};

/// A duel arena of "Site.csv": two seats, its stake and its own state machine. It lives as long as the room, at one
/// address, so that whoever holds it may keep it across a re-sorting of the arenas.
class GameSite {
public:
    /// The seats: `Blue` 1 is side a, `Red` 2 side b.
    static constexpr int Blue = 1;
    static constexpr int Red = 2;
    static constexpr int seatCount = 2;

    GameSite(GameMatch& match, SiteRow row);
    GameSite(const GameSite&) = delete;
    GameSite& operator=(const GameSite&) = delete;
    ~GameSite();

    GameMatch& match;
    int id = 0;
    SitePoint initPos;
    std::vector<SitePoint> apos;
    std::vector<SitePoint> bpos;
    /// Seated players, 0 to 2.
    int playernum = 0;
    /// Who sits in each seat, by user id.
    std::array<std::optional<UserId>, seatCount> players;
    /// Both seated players asked for a rematch.
    bool isRevenge = false;
    /// The stake, a chest id.
    int chest = 1;
    /// The players of the duel that began last, by seat: only they are settled, pay and lose honour for it.
    std::array<std::optional<UserId>, seatCount> duel;

    /// The player in that seat; none when it is empty or the seat is no seat.
    std::shared_ptr<GamePlayer> getPlayer(int seat) const;
    /// The seated players in seat order: a copy to walk while calls may unseat them.
    std::vector<std::shared_ptr<GamePlayer>> seatedPlayers() const;
    /// His seat, or none.
    std::optional<int> getTeamByRakssId(UserId userId) const;
    bool isOfDuel(UserId userId) const;
    /// He left the arena: whatever seat he takes later, that duel is no longer his.
    void leaveDuel(UserId userId);
    /// Every seated player hears that no rematch is possible.
    void canNotRevenge();
    /// Its own state machine.
    BaseProcess& process() const;
    SiteProcess& siteProcess() const { return *ownProcess; }

    /// Seats, flags and stake as on a new arena; its state machine back to waiting.
    void reset();
    void addPlayer(GamePlayer& player);
    /// Empties his seat; an arena left empty is reset.
    void subPlayer(GamePlayer& player);
    void teleSiteInitPos(GamePlayer& player) const;
    /// A spawn point of that side drawn at random, each alike; the waiting point for any other side.
    SitePoint randomPos(int side) const;
    /// Both seats filled and their kills equal.
    bool isTie() const;
    /// The only seated player when one is left, otherwise seat 1 when its kills are greater, else seat 2; none in an
    /// empty arena.
    std::optional<int> getWiner() const;
    /// The winner gets the stake, and every other player of the duel who still sits here pays it. Gives the winner's
    /// seat.
    std::optional<int> doAward();
    /// He pays the stake.
    void subDiamonds(GamePlayer& player) const;
    /// The stake becomes the lower of the two picks. A pick that names no chest is ignored: the player's pick goes
    /// back to the last one that did, and the stake stays as it was.
    void updateChest();
    /// A new selection begins: the last valid pick of each seat is chest 1 again, as the players' picks are.
    void resetPicks();
    /// Kills of the player in that seat; 0 for an empty one.
    int getPlayerKills(int seat) const;
    /// Both seats filled and both asked: the arena's rematch is agreed.
    void updateRevenge();
    /// The tool bar to each seated player.
    void showGameInfo(int seconds) const;
    /// The selection panel opens or closes for each seated player.
    void showSelectPanel(bool isOpen) const;

private:
    void initWaitPos(const SitePoint& point) { initPos = point; }
    void initRespawnAPos(std::vector<SitePoint> points);
    void initRespawnBPos(std::vector<SitePoint> points);
    void setSiteProcess();
    std::string streamOf(int side) const;

    std::unique_ptr<SiteProcess> ownProcess;
    /// The last pick of each seat that named a chest.
    std::array<int, seatCount> picks{1, 1};
};

} // namespace gamelayer::g1043
