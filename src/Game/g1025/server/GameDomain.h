#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/g1025/server/Define.h"
#include "Game/g1025/server/config/DomainConfig.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::g1025 {

class GameMatch;
class GamePlayer;
class GameOccupation;
class GamePrivateResource;
class GameGate;
class GameGetEquip;
struct EquipBoxRow;

/// The plot of one hero pick: made at the pick, stamped onto a basic point when the building begins, and built up by
/// its owner. Every part bought adds its value to the build progress, and the first plot at the match's maximum ends
/// the match. It owns what stands on it, and keeps its owner after he has left.
class GameDomain {
public:
    /// The owner's time in his plot.
    struct Presence {
        UnixTime enterTime = 0;
        std::string userId;
    };

    GameDomain(GameMatch& gameMatch, GameOccupation* hero, const DomainTemplate& domainConfig, double maxBuildValue);
    GameDomain(const GameDomain&) = delete;
    GameDomain& operator=(const GameDomain&) = delete;
    ~GameDomain();

    /// The pick that made it; none after a reset during hero selection.
    GameOccupation* occupation;
    const DomainTemplate& config;
    const std::string domainId;
    std::shared_ptr<GamePlayer> player;
    std::shared_ptr<GamePrivateResource> resource;
    /// Set once its guards are bought; only then is it ticked.
    std::shared_ptr<GameGate> gate;
    /// The pick-up figures of its built boxes.
    std::vector<std::shared_ptr<GameGetEquip>> equipboxs;
    /// Ids built: "0" once prepared, each building and each stock level.
    std::set<std::string> buildingRecord;
    std::set<std::string> buildingNpcRecord;
    std::set<std::string> gateBuildingRecord;
    std::set<std::string> equipboxBuildingRecord;
    std::set<std::string> promoteResourceRecord;
    std::set<std::string> portalRecord;
    double curBuildProgress = 0;
    const double maxBuildProgress;
    UnixTime buildTime;
    /// True only while an addition republishes the fastest builder.
    bool needSync = false;
    bool isbuildOne = true;
    bool isbuildTwo = true;
    const double cdTime;
    const double healHp;
    /// Ground-floor boxes never offered, which it builds itself when its owner leaves.
    std::vector<std::string> equipBoxBuilders;
    /// By user id.
    std::map<std::string, Presence> records;
    /// 0 while unplaced.
    int basicId = 0;
    /// The plot's box in the world, once placed.
    std::optional<common::Area> area;

    void onPlayerSelect(const std::shared_ptr<GamePlayer>& owner);
    void resetDomain(GamePlayer& owner);
    void onCreate(int basic);
    void onPrepare();
    void checkBuildings();
    /// The row that the owner's packs and upgrades make of a box.
    const EquipBoxRow& prepareEquipBoxs(const EquipBoxRow& row) const;

    void addBuildingRecord(const std::string& id) { buildingRecord.insert(id); }
    bool hasBuilding(const std::string& id) const { return buildingRecord.contains(id); }
    void addBuildingNpcRecord(const std::string& id) { buildingNpcRecord.insert(id); }
    bool hasBuildingNpc(const std::string& id) const { return buildingNpcRecord.contains(id); }
    void addGateBuildingRecord(const std::string& id) { gateBuildingRecord.insert(id); }
    bool hasGateBuilding(const std::string& id) const { return gateBuildingRecord.contains(id); }
    /// Also crosses the box off the ground-floor list.
    void addEquipboxBuildingRecord(const std::string& id);
    bool hasEquipboxBuilding(const std::string& id) const { return equipboxBuildingRecord.contains(id); }
    void addPromoteResourceRecord(const std::string& id) { promoteResourceRecord.insert(id); }
    bool hasPromoteResourceBuilding(const std::string& id) const { return promoteResourceRecord.contains(id); }
    void addPortalRecord(const std::string& id) { portalRecord.insert(id); }
    bool hasPortalBuilding(const std::string& id) const { return portalRecord.contains(id); }

    /// May end the match; whatever follows still runs.
    void addBuildProgress(double progress);
    void onTick();
    void onPlayerEnter(GamePlayer& owner);
    void onPlayerQuit(GamePlayer& owner);
    bool isDomainPlayer(const GamePlayer& someone) const { return player.get() == &someone; }
    bool inArea(const Vector3& pos) const { return area && area->inArea(pos); }
    bool isPlaced() const { return basicId != 0; }

    Vector3 getRespwanPos() const;
    Vector3 getGoBackExitPos() const;
    /// Domain-local to world.
    Vector3 worldPos(const Vector3& local) const;
    double worldYaw(double yaw) const;
    /// Where a schematic of the plot goes, and how it is mirrored.
    Vector3i schematicPos(const Vector3& offset) const;
    std::pair<bool, bool> mirrors() const;

    void subResourceStock(double amount);
    double getAllPrivateStock() const;
    void onRemoveOccMeta();
    void CreateRemainingEquipBox();

    double getBuildProgress() const { return curBuildProgress; }
    double getMaxProgress() const { return maxBuildProgress; }
    UnixTime getBuildTime() const { return buildTime; }
    GamePlayer* getDomainPlayer() const { return player.get(); }

    /// Keeps whatever stands on the plot for as long as the plot.
    void keep(std::shared_ptr<void> thing) { things.push_back(std::move(thing)); }

    GameMatch& match;

private:
    bool qualifies(const std::vector<std::string>& buildingIds) const;
    void switchStayAtHome(GamePlayer& owner, bool on) const;

    std::vector<std::shared_ptr<void>> things;
};

} // namespace gamelayer::g1025
