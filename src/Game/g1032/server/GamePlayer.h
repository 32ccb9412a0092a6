#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Game/common/gunhall/HallRecord.h"
#include "Game/common/idle/StandBy.h"
#include "Game/g1032/server/Define.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::g1032 {

class GameMatch;
struct GunRow;
struct SprayPaintRow;
struct SpecialClothingRow;

/// A player of the hall: his hall record, his custom-props panel on which he forges guns and buys paints and skins,
/// the camp that he takes to a match, and the count that sends him off when he stands idle.
class GamePlayer final : public BasePlayer {
public:
    GamePlayer(GameMatch& gameMatch, const host::ClientPeerPtr& peer);

    /// His record. `hall.money` is his hall money: a mirror of the host's currency of his entity, refreshed whenever
    /// the host reports a change; the rest is what the hall forged and sold him, and the camp he chose last.
    common::HallRecord hall;
    /// The game type of the match chosen at a mode figure; none before the first choice.
    std::optional<std::string> gameType;
    /// The idle count, warned ten seconds before the limit.
    common::StandBy standBy{10};

    void init() override;
    /// The stored record, at ready. A first document keeps every default.
    void initDataFromDB(const Value& data);
    void teleInitPos();
    /// The idle count, once a second.
    void onTick(std::int64_t ticks) override;
    void onMove(const Vector3& position);

    // The panel.

    /// Sends the whole panel; nothing without an entity.
    void initGunsForgeData();
    /// The whole panel; none without an entity.
    std::optional<Array> setGunsForgeData();
    /// The props of the paint group; a base gun's own paint that he has no entry for becomes his, in use.
    Array setGunsSprayPaint();
    /// The props of the skin group.
    Array setPlayerActor() const;
    Object getGunsData(const GunRow& gun) const;
    /// His forged value of that slot as shown: times 100 for the recoil; "0" without an entry.
    std::string getPlayerGunStringValue(int itemId, int type) const;
    /// True without an entry for the gun; else whether the row's slot is below its cap.
    bool isCanUpgradeGun(const GunRow& gun) const;

    // Purchases: each false, with nothing changed, for too little money.

    /// The forge roll; true when a forge was done and paid.
    bool updateGunRandomForgeValue(const GunRow& gun);
    /// Adds a forged amount, up to the cap, and shows it.
    void updateForgeValue(const std::string& gunId, int type, double value);
    /// Buys a paint, or selects an owned one for free.
    bool updateGunSprayPaint(const SprayPaintRow& sprayPaint);
    /// Buys a skin, or selects an owned one for free.
    bool updatePlayerActor(const SpecialClothingRow& playerActor);

    /// His entry of that gun row with the row's cap. Without a row, a fresh entry that is not kept, and cap 0; else
    /// his entry of the row's gun, made and kept when absent.
    std::pair<common::HallRecord::Forged*, double> getPlayerGun(const std::string& gunId);

    /// Takes hall money through the host; the mirror follows with the next currency report.
    void subMoney(double money);
    void onMoneyChange();
    /// The idle kick: logged out by the framework (and so saved), then sent off.
    void doPlayerQuit();

    GameMatch& match;

private:
    /// The panel's answer to every change: the list of changes, then the sound.
    void sendChanges(const Array& changes);
    /// Where a forge outside any row is kept, so that `getPlayerGun` always gives an entry.
    common::HallRecord::Forged scratch{};
};

} // namespace gamelayer::g1032
