#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/common/match/ArenaPlayer.h"
#include "Game/g1025/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Value.h"
#include "host/server/ShopApi.h"

namespace gamelayer::g1025 {

class GameMatch;
class GameDomain;
class GameGuard;
class GameEquipBox;
struct OccupationRow;
struct EquipBoxRow;

/// The attack and defence that equip boxes, kills, skills, low health and the own plot add to a player's hits. The
/// hurt rule reads them all.
struct Bonuses {
    /// Boxes 15 and 6, kills of box 11, defence skills.
    double addAttack = 0;
    double addDefense = 0;
    /// Low health, boxes 9 and 7, worked out anew every second.
    double p_addAttack = 0;
    double p_addDefense = 0;
    /// While he stands in his own plot.
    double s_addAttack = 0;
    double s_addDefense = 0;
};

/// What one life holds: every respawn and the entry into the game start it afresh.
struct LifeState {
    /// Some box effect is on: the held effects act and the removal runs only then.
    bool isPotionEffect = false;
    /// The low-health teleport has fired and waits for health above its threshold.
    bool isTeleport = false;
    /// Multiplies the output of his own plot's stock.
    double resourceValue = 1;
    /// The box whose clothes he wears, "0" for none.
    std::string ownLastClothesId = "0";
    /// The potion boxes whose effects he holds, in the order taken.
    std::vector<std::string> ownPotionIds;
    /// The weapons and skill items that boxes handed him.
    std::vector<int> ownEquipIds;
    /// The heroes he has killed.
    std::vector<std::string> killOccIds;
    /// The connection of the last player whose skill hit him, who is credited with a death without killer; 0 none.
    Rakssid killerBySkill{};
};

/// The regeneration of box effect 4.
struct HealOverTime {
    bool isHealPotion = false;
    double interval = 0;
    double healHp = 0;
    int timer = 0;
};

/// Upgraded box kinds of one hero.
struct UpgradeEquip {
    std::string occid;
    std::vector<int> type;
};

/// A coin carried from match to match.
struct WalletEntry {
    int coinId = 0;
    int coinNum = 0;
};

/// The daily counters of the video adverts.
struct VideoAdRecord {
    int moneyTimes = 0;
    int buildingTimes = 0;
    int tntTimes = 0;
    int ladderTimes = 0;
    /// The day that they count, "0" before the first reset.
    std::string dayKey = "0";
};

/// What the stored document holds, and the packs that props give for one match.
struct StoredData {
    /// Heroes unlocked for good.
    std::vector<std::string> supOccIds;
    std::vector<UpgradeEquip> upgradeEquips;
    std::vector<WalletEntry> walletInfo;
    /// The wallet snapshot of this match is taken.
    bool isSaveWallet = false;
    /// Hero id → end, Unix seconds.
    std::map<std::string, UnixTime> privilege;
    VideoAdRecord videoAdRecord;
    /// The document was applied to this player object.
    bool isLoaded = false;

    /// The big gift pack: every hero, and upgraded boxes.
    bool giftpackOccIds = false;
    std::vector<std::string> occGiftPack_common;
    std::vector<std::string> occGiftPack_money;
    double foreverHp = 0;
    /// The public-stock pack, and what of it the public stocks carry for him now.
    double addResource = 0;
    double addsaveMax = 0;
    double addedResource = 0;
    double addedSaveMax = 0;
    /// One free use of that locked hero; "0" for none.
    std::string freeOccId = "0";
};

/// The video-advert state of one match.
struct VideoAdState {
    bool getTntAdReward = false;
    bool getLadderAdReward = false;
    UnixTime showVideoMoneyAdTime = 0;
    UnixTime showVideoBuildingAdTime = 0;
};

/// His own entry on a leaderboard.
struct OwnRankEntry {
    int rank = 0;
    UserId userId;
    double score = 0;
    std::string name;
    int vip = 0;
};

/// A builder of the race. He picks a hero, builds up the plot that came with it, collects and steals money, fights,
/// and carries his heroes, upgrades, coins and privileges from match to match.
class GamePlayer final : public common::ArenaPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& raceMatch)
        : ArenaPlayer(playerRoom, peer), match(raceMatch) {}

    // Hero, plot and place.
    /// Empty while he has no hero.
    std::string occupationId;
    const OccupationRow* config = nullptr;
    std::string occName;
    GameDomain* domain = nullptr;
    /// The last position of his moves while the game runs; the start position before.
    Vector3 position;

    // Combat.
    double defense = 0;
    double damage = 0;
    double attackX = 1;
    double maxHealth = 20;
    double lastAddMaxHp = 0;
    Bonuses bonus;
    double stealPercent = 0;
    double stealPercentIncrement = 0;
    /// From a death by a player to the next respawn.
    bool isDead = false;
    LifeState life;
    /// Item id → damage of a weapon that a box handed him, for the match.
    std::map<std::string, double> ownWeaponDamage;
    /// Box id → row, for the held effects.
    std::map<std::string, const EquipBoxRow*> ownPotionEffects;
    HealOverTime heal;
    /// The boxes he built, in build order; their equipment comes back at each respawn.
    std::vector<std::shared_ptr<GameEquipBox>> tmepownEquipIds;
    std::vector<std::weak_ptr<GameGuard>> guardList;
    /// Stock id → his last collect or steal there.
    std::map<std::string, UnixTime> getCdRecord;

    StoredData data;
    VideoAdState videoAd;
    std::map<std::string, OwnRankEntry> _rank_data;
    std::map<std::string, int> _rank_record;

    bool hasOccupation() const { return !occupationId.empty(); }

    void init() override;
    void onTick(std::int64_t ticks) override;
    std::string buildShowName() const override;
    std::string getDisplayName() const override;
    void onUseCustomProp(const std::string& propId, std::optional<int> itemId) override;

    void onSelectDomain(GameDomain& picked);
    void onSelectOccuption(const OccupationRow* hero);
    void setOccupation();
    void sendSkillData();
    void resetOcc();
    void teleInitPos();
    void teleSelectRolePos();
    void teleGamePos();
    void restoreActor();
    void respawnInGame();
    void OnRespawn();
    void dorpMoneyByPercent(GamePlayer& killer, GamePlayer& dier);
    void rewardPlayerKill(double reward, GamePlayer& dier);
    void onKill();
    void attackEffect(double damageDone);
    void setAddAttack(double v) { bonus.addAttack = v; }
    void resetAttack() { bonus.addAttack = 0; }
    void setAddDefense(double v) { bonus.addDefense = v; }
    void resetDefense() { bonus.addDefense = 0; }
    void changePlayerStealPercent(double increment);
    void onRemoveStealPercentPotion();
    void onRemoveHealHp();
    void AddGrardToList(const std::shared_ptr<GameGuard>& guard);
    /// Whether his cool-down at that stock is over; tells him the seconds left when not.
    bool isGetCd(double cd, const std::string& stockId);
    void setResourceRecord(const std::string& stockId);
    UnixTime getResourceRecord(const std::string& stockId) const;
    double getBuildProgress() const;
    UnixTime getBuildTime() const;
    std::string getPlayerMoney() const;
    std::string getResourcesMoney() const;
    void OnLoginOut();
    void onQuit();
    /// Whole hundreds of his build progress.
    double settlementBuildProgress() const;
    void modify_rank_score();
    void request_rank();
    void receive_rank(const std::string& key, int rank, double score);
    void sync_rank(std::optional<std::string> id = {});
    void overGame(bool win) const;

    // Stored data, purchases and privileges.
    void getDBDataRequire();
    void initDataFromDB(const Value& document, bool isFirst);
    void saveWalletData();
    void savePlayerData();
    bool BuyCommodity(int merchantType, const host::CommodityInfo& goodsInfo, host::CommodityAttributes& attr,
                      host::PurchaseMessage& msg);
    void addsupOccIds(const std::string& heroId);
    void addUpgradeEquips(const std::string& heroId, int kind);
    bool hasUpgradeEquip(const std::string& heroId, int kind) const;
    void unlockOccupation(std::string_view extra);
    void syncPrivilegeData();
    void hidePrivilege();
    /// Whether he may pick that hero: free, bought, in a pack, privileged.
    bool mayUseOccupation(const std::string& heroId) const;

    /// Text for "none" in tips.
    static std::string nobody();

    GameMatch& match;
};

/// Money as the live rank shows it: "k +" from a thousand, "W +" from ten thousand.
std::string ConversionNum(double money);

} // namespace gamelayer::g1025
