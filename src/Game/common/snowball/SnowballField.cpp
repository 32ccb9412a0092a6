/*
 * Supplies the teams of a snowball match and limits where players build. A player looks up his
 * team's record when he is built and joins through SnowballField::enter in init. The calls for
 * each second hand out snowballs and drive the producers, which exist for every configured team
 * from the start.
 */
#include "Game/common/snowball/SnowballField.h"

#include "Game/common/match/KillScoring.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"

namespace gamelayer::common {

SnowballPlayer::SnowballPlayer(Room& playerRoom, const host::ClientPeerPtr& peer, SnowballField& playedField)
    : TeamMember(playerRoom, peer), home(playedField.config.teams.getTeam(dynamicAttr.team)), field(playedField) {}

void SnowballPlayer::init() {
    initStaticAttr();
    joinTeam(field.enter(home));
    KillScoring::enrol(*this);
}

SnowballField::SnowballField(Room& matchRoom, const SnowballConfig& snowballConfig)
    : config(snowballConfig), players(matchRoom.playerManager()) {
    for (const auto& [id, team] : config.teams.all()) producers.try_emplace(id, matchRoom, team.produce);
}

GameTeam& SnowballField::enter(const TeamRecord& record) {
    // The check comes before get, because it has to tell the first player of a team from the later
    // ones.
    if (!joined.find(record.id)) producers.at(record.id).addCdSignOnProduce();
    return joined.get(record);
}

void SnowballField::giveSnowball(Ticks ticks) const {
    constexpr Ticks deliveryInterval = 10;
    if (ticks % deliveryInterval != 0) return;
    // Staircase 0 serves everybody here, whatever his team.
    const int count = config.snowballSpeed.getSnowballCount(0, ticks);
    for (const auto& player : players.all()) player->addItem(ItemID::SNOWBALL, count);
}

void SnowballField::produceResource(Ticks ticks) {
    for (auto& [id, ofTeam] : producers) ofTeam.addPropToWorld(ticks);
}

bool SnowballField::mayPlace(Rakssid rakssid, int itemId, const Vector3i& position) const {
    const auto player = players.byRakssid(rakssid);
    return player && itemId == BlockID::BLOCK_SNOW && player->home.area.inBlockPlaceArea(position);
}

} // namespace gamelayer::common
