#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/common/armour/ArmourPool.h"
#include "Game/common/idle/StandBy.h"
#include "Game/g1043/server/Define.h"
#include "Game/g1043/server/task/TaskController.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::g1043 {

class GameMatch;
class BaseProperty;
struct AwardRow;

/// What a match pays a player: experience, money, keys and season integral. Nothing is rounded.
struct Reward {
    double exp = 0;
    double money = 0;
    double yaoshi = 0;
    double integral = 0;
};

/// The outcome of a player's settlement.
namespace GameResult {
inline constexpr int LOSE = 0;
inline constexpr int WIN = 1;
inline constexpr int DRAW = 2;
} // namespace GameResult

/// A player of the multi-mode gun game: his hall progress, read from the hall's documents and written back to them
/// (level and experience, money, keys, VIP time, loadout, pending rewards, task progress, advert counters), and what
/// the play modes keep of him during a match (team, arena, counts, streak, armour, invincibility, idle time, the
/// royale's poison and parachute, the match reward). Make one with `makePlayer`.
class GamePlayer final : public BasePlayer {
public:
    /// The ids of the honour rates.
    enum Integral { HEADSHOT = 1, KILL = 2, DIE = 3 };
    static constexpr int MaxModules = 3;

    GamePlayer(GameMatch& gameMatch, const host::ClientPeerPtr& peer);

    GameMatch& match;

    // Hall progress. The game document is kept whole, so that members which this game does not know survive a save.

    Object gameData;
    int level = 1;
    double cur_exp = 0;
    /// Mirrors his host-held currency during the stay.
    double money = 0;
    double yaoshi = 0;
    double armor_value = 0;
    /// Wall-clock second until which he is VIP.
    double vip_time = 0;
    Value gun_ticket = Object{};
    /// Game types that had their first-play bonus; stored as a list, or as an empty text.
    Value mode_first = Array{};
    Value mode_first_day_id = 0;
    Value chests = Object{};
    Value chest_integral = 0;
    double cur_is_random = 0;
    std::string cur_map_id;
    /// Gun type as text ("1" to "5") to gun record {Id, ItemId, PropertyIds, AddDamage}.
    Object equip_guns;
    /// Gadget records {Id, ItemId, PropertyIds, AddValues}, position i from 1.
    Array equip_props;
    /// Key text to block record {Id, ItemId, PropertyIds, Life, Count}.
    Object equip_blocks;
    /// Position "1" to "3" to module record {Id}.
    Object equip_modules;
    double armor_level = 0;
    /// Pending rewards {Id, Count, Type} that the hall hands out.
    Array rewards;
    Array task_progresses;
    /// {DayKey, GoldAdTimes, ShopAdTimes, GameAdTimes}.
    Object advert_record;
    /// The pending-rewards, task-progress and advert documents as stored, by sub-key, so that members which this game
    /// does not know survive a save.
    std::map<int, Object> storedDocuments;

    // Season.
    int honorId = 0;
    double honor = 0;

    // Match and combat.

    int teamId = 0;
    /// His duel arena: none before seating or when no arena had a seat.
    std::optional<int> siteId;
    /// His pick of a duel's stake chest, a chest id.
    int chest = 1;
    int kills = 0;
    int dies = 0;
    int headshots = 0;
    int evenKills = 0;
    Ticks killTick = 0;
    /// The kind of skill whose damage he is dealing at this moment; empty otherwise.
    std::string killType;
    bool isHeadshot = false;
    bool isLife = true;
    /// "onFire" or "magic" when the last damage he took was burning or poison.
    std::string damageType;
    /// Whose skill, poison or fire is hurting him; read and cleared by his death.
    std::optional<UserId> onSkillDamageUid;
    std::optional<UserId> onPosionDamageUid;
    std::optional<UserId> onFireDamageUid;
    bool killBySpike = false;
    bool isInPoison = false;
    bool killByPoison = false;
    /// The automatic respawn set at his last death by a player; none when none was set.
    std::optional<TimerKey> respawnTaskKey;
    /// Invincible while above 0.
    int invincibleTime = 0;
    bool isFlyInvincible = false;
    /// The idle count, warned five seconds before the limit.
    common::StandBy standBy{5};
    bool revenge = false;
    bool isReward = false;
    int outCome = GameResult::LOSE;
    std::optional<Reward> cur_reward;
    bool is_need_show_lv_up = false;
    common::ArmourPool armour;
    double maxHealth = 100;
    double addSpeed = 0;
    double addDamage = 0;
    double addHeadShot = 0;
    /// The item he held at his last death.
    int equip_item = 0;
    /// Item id as text to the properties attached for that item.
    std::map<std::string, std::vector<std::shared_ptr<const BaseProperty>>> allProperties;
    /// The item whose properties count as held.
    int curUseItemId = 0;
    /// The host keeps the guns' damage bonuses on his entity, which a second login clones: they are added once.
    bool hasGunDamage = false;
    /// Royale: the hall loadout that he brought, {equip_guns, equip_props, equip_blocks}; every save takes those three
    /// fields from it once it exists.
    std::optional<Object> original_equip;
    /// Royale: the item of the last weapon panel sent.
    int curWeapon = 0;
    bool isParachute = false;
    bool changeWing = false;
    /// Royale: the nearest legendary gun lying in the world.
    struct ClosestWeapon {
        std::optional<EntityId> id;
        double distance = 5000;
    } closestWeapon;
    struct Supplys {
        int health = 0;
        int defense = 0;
        int block = 0;
        int bullet = 0;
    } supplys;
    struct QualitySupplys {
        int rare = 0;
        int epic = 0;
        int legend = 0;
    } qualitySupplys;
    TaskController taskController;

    // The player: creation, documents, tick, respawn, team, names, parachute, money, season.

    void init() override;
    /// Applies one loaded hall document.
    void initDataFromDB(const Object& data, int subKey);
    void onTick(std::int64_t ticks) override;
    void onMove(const Vector3& position);
    /// After the play mode has placed him.
    void onPlayerRespawn();
    /// Refills armour and loadout and sets his maximum health.
    void getResetItem();
    /// Puts the gun held at his death back in his hand.
    void resetCurrentItem();
    int getTeamId() const { return teamId; }
    void setTeamId(int newTeamId);
    void sendNameToOtherPlayers();
    bool isInvincible() const { return invincibleTime > 0; }
    bool isGameVip() const;
    void onMoneyChange();
    void addKey(double n) { yaoshi += n; }
    void teleInitPos();
    void onOpenParachute();
    void getUserSeasonInfo(int retryTime);
    void initMaxHealthByLevel(int forLevel);
    void initModuleBlockData();
    /// The game document as it is saved.
    Object buildGameData() const;

    // Levels, experience and kill combos.

    void addExp(double exp);
    void addLvUpReward();
    Value getLvUpData() const;
    void showLvUpReward();
    int getCombo() const;

    // Loadout, weapon properties and armour.

    void initEquipItems();
    void initEquipItemsAttr();
    void onGetProperties(int itemId, std::string_view propertyIds);
    void onRemoveProperties(int itemId, std::string_view propertyIds);
    void onEquipItem(int itemId);
    void onUnloadItem(int itemId);
    /// The properties of the held item act on a hit that he deals; they may change `damage`.
    void onUsedItem(GamePlayer& target, double& damage);
    void initDefense();
    void addMaxDefense(double defense, bool changeCur);
    void subMaxDefense(double defense, bool changeCur);
    void addDefense(double defense);
    /// Gives the damage that his armour leaves for his health.
    double subDefense(double damage);
    void updateDefense() const;
    void onPickUpBullet(double coe);
    void onPickUpBlock(double value);
    /// A gun picked up: its item id and the bullets of its clip.
    void onPickupGun(int gunId, int bullets);
    void onPickUpWeapon(int quality);
    void setInitial();
    void resetEquip();
    void setWeaponInfo();
    void resetClosestWeapon(std::optional<EntityId> id, double distance);

    // Kills, deaths and the revive screen.

    void onKill(GamePlayer& dier);
    void onDie(bool isEnd, bool isPlayer);
    void sendReviveData(const GamePlayer& killer);
    void respawnRightNow();

    // The match reward.

    Reward getRewardInfo(const AwardRow& row, bool isWin);
    double getFinalIntegral(double integral) const;
    bool checkFirstAward();
    void doReward(const Reward& reward);
    void doDoubleReward();
    void addFragment();

    /// The lines over his head for a viewer, as the play mode builds them.
    std::string buildShowName() const override;
};

} // namespace gamelayer::g1043
