#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/g1014/server/Define.h"
#include "Game/g1014/server/RoleConfig.h"
#include "Game/g1014/server/RoleRecord.h"
#include "Game/g1014/server/WorldObjects.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::g1014 {

class GameMatch;
using Location = LocationConfig::Location;

/// An entry of a rank board. A player's own entry is the one on the board, so both carry the number of the last
/// broadcast.
struct RankEntry {
    int rank = 0;
    UserId userId;
    double score = 0;
    std::string name;
    int vip = 0;
};

/// One side of the role screen, while it is built.
struct RoleSummary {
    /// A read of the record is awaited.
    bool trigger = false;
    /// This half is built.
    std::optional<Object> cache;
};

/// A player of the police world. He enters without a role, chooses one on the role screen, and then plays it with the
/// record that he keeps of it between visits.
class GamePlayer final : public BasePlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& world)
        : BasePlayer(playerRoom, peer), match(world) {}

    int role = ROLE_PENDING;
    double merit = 0;
    double threat = 0;
    /// Wages paid on the day of the police record's `addWageDate`.
    double todayWage = 0;
    UnixTime lastAddWage = 0;
    /// What the host last reported of his wallet.
    double money = 0;
    /// Since his login; his gold reward when he leaves.
    double score = 0;
    int kills = 0;
    /// Rank score not yet added to his board's key.
    double gameScore = 0;
    /// His level.
    const Tier* config = nullptr;
    const Location* location = nullptr;
    UnixTime enterLocationTime = 0;
    /// Owned in the current role.
    std::vector<int> vehicles;
    bool isLife = true;
    // Copied from the side's file when he takes it.
    double threatMultiple = 0;
    double killPoliceThreat = 0;
    double meritMultiple = 0;
    double meritValue = 0;
    double subMeritValue = 0;
    double subMeritMultiple = 0;
    /// The kit of his role.
    std::vector<KitEntry> inventory;

    // The role screen and the role choice.
    RoleSummary policeSummary;
    RoleSummary criminalSummary;
    /// A choice waits for its record.
    bool selectRoleTrigger = false;
    /// The role of that choice.
    int pendingRole = ROLE_PENDING;
    /// The record that his choice applied.
    std::optional<RoleRecord> choiceRecord;

    // Rank state.
    std::shared_ptr<RankEntry> policeRank;
    std::shared_ptr<RankEntry> criminalRank;
    bool isFirstTimeGetRankData = false;
    bool isCacheRankData = false;

    /// He has used an old-map gate.
    bool oldMapTeleport = false;
    bool isWatchRespawnAd = false;
    /// His role's record at his last death; none before.
    std::optional<RoleRecord> dieData;
    /// The role in which he died.
    int dieRole = ROLE_PENDING;

    // Advert counters. `dayKey` is the number 0 or the text of a day.
    Value dayKey = 0;
    int respawnAdTimes = 0;
    /// By item id as text: the Unix time of the last reward, 0 for never.
    std::map<std::string, std::int64_t> itemAdRecords;
    /// The stored counters were taken; they are taken once per stay.
    bool hasVideoAdData = false;

    void init() override;

    // Roles.
    void selectRoleRequire(int chosen);
    void selectRoleFromDBData(const RoleRecord& record, int chosen);
    /// The counters of a loaded document.
    void initVideoAdData(const Object& document);
    void becomePolice(bool isInit);
    void becomeCriminal(bool isInit);
    void becomePoliceByData(const RoleRecord& record);
    void becomeCriminalByData(const RoleRecord& record);
    void initByNoData();
    void resetInv();
    using BasePlayer::fillInvetory;
    void fillInvetory(const RoleRecord& record);
    void teleportPos(const Vector3& target) override;
    void teleInitPos();
    void addMoney(double amount);
    void onMoneyChange();
    void saveVehicle(int vehicleId) { vehicles.push_back(vehicleId); }

    // Standing.
    void addThreat(double amount);
    void addMerit(double amount);
    void subMerit(double amount);
    void resetConfig();
    void addWage();
    std::string getRoleName() const;
    std::string getDisplayName() const override;
    std::string buildShowName() const override;
    void showGameData();

    // The chase, called on the killer.
    void captureCriminal(GamePlayer& criminal);
    void killCriminal(GamePlayer& criminal);
    void killPolice(GamePlayer& police);
    void onDie();
    void onRespawn();

    // Places.
    void enterLocation(const Location& entered);
    void onEnterJail();
    void quitLocation();
    bool onPrisonBreak();
    void onQuitJail();
    void onBreakSand();
    void openChest(int name);
    void policeOpenChestMsg(int name);

    void addScore(double amount) { score += amount; }
    /// When he leaves.
    void reward();

    /// The level of his side below which he is a prisoner; prisoners are level 1.
    int level() const { return config ? config->lv : 0; }

private:
    void applyChoice(const RoleRecord& record, int chosen);
    void takeSide(const SideConfig& side);
    void restoreFromData(const RoleRecord& record);
    /// His entry on the criminal board becomes that amount.
    void replaceCriminalEntry(double amount);
    /// Merit, money and score for a criminal of level 2 or higher, with the money factor of his level.
    void rewardForCriminal(const GamePlayer& criminal, double moneyFactor);
    bool isPrisonerBelowLevelTwo() const { return isCriminalSide(role) && level() < 2; }
    double levelTwoThreshold() const;

    GameMatch& match;
};

} // namespace gamelayer::g1014
