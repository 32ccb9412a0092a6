/*
 * Keeps a player's position and turns his moves into damage to the floor. Each move during play
 * marks the block below him or lays TNT there, then clears marks that are old enough, then ignites
 * waiting TNT again. All delays are measured on the room's clock.
 */
#include "Game/g1010/server/GamePlayer.h"

#include "Game/common/match/SurvivalScoring.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Room.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1010 {

namespace SurvivalScoring = common::SurvivalScoring;

namespace {

using namespace std::chrono_literals;

constexpr auto markedBlockLasts = 15ms;
constexpr auto idleAfter = 150ms;
constexpr auto tntInterval = 10s;
constexpr auto secondIgnitionAfter = 500ms;

} // namespace

void GamePlayer::init() {
    constexpr double maxHealth = 20;
    initStaticAttr(0);
    teleportPos(position);
    changeMaxHealth(maxHealth);
    SurvivalScoring::enrol(*this);
}

void GamePlayer::becomeRole(Role dealt) {
    role = dealt;
    room.msgSender().sendMsgToTarget(rakssid, Messages::becomeRole(Messages::getRoleName(role)));
    clearInv();
    // Starts the wait, so the first TNT comes more than ten seconds after the role is dealt.
    lastAddTNTTime = now();
}

GamePlayer::Time GamePlayer::now() const {
    return Time{room.clock().milliseconds()};
}

void GamePlayer::onMove(const Vector3& to) {
    position = to;
    lastMoveTime = now();
}

bool GamePlayer::isIdle() const {
    // Whoever has not moved at all yet counts as idle.
    return !lastMoveTime || now() - *lastMoveTime >= idleAfter;
}

void GamePlayer::wearOutFloor() {
    addRemoveBlock(VectorUtil::toBlockVector3(position.x, position.y - 1, position.z));
    removeFootBlock();
    fireTNT();
}

void GamePlayer::addRemoveBlock(const Vector3i& block) {
    // A mark here would let removeFootBlock clear the TNT after 15 ms, long before its second
    // ignition at 500 ms.
    if (tntBlock && tntBlock->pos == block) return;
    if (role == ROLE_DESTROYER && now() - lastAddTNTTime > tntInterval) return addTNTBlock(block);
    // Stepping on a block again renews its time, so it goes only once he has stopped renewing it.
    removeBlock[block] = now();
}

void GamePlayer::addTNTBlock(const Vector3i& block) {
    lastAddTNTTime = now();
    tntBlock = {block, lastAddTNTTime};
    room.engineWorld().setBlock(block, BlockID::TNT);
    room.engineWorld().setBlock(VectorUtil::getNegY(block), BlockID::SAND_STONE);
    tnt.fireTNT(block);
}

void GamePlayer::removeFootBlock() {
    std::erase_if(removeBlock, [this](const auto& marked) {
        const auto& [block, steppedOn] = marked;
        const bool isDue = now() - steppedOn > markedBlockLasts;
        if (isDue) room.engineWorld().setBlockToAir(block);
        return isDue;
    });
}

void GamePlayer::fireTNT() {
    // The exchange empties tntBlock, so the second ignition happens once and the spot can be
    // marked again.
    if (tntBlock && now() - tntBlock->time > secondIgnitionAfter) tnt.fireTNT(std::exchange(tntBlock, {})->pos);
}

void GamePlayer::removeFootBlocks() const {
    const Vector3i feet = VectorUtil::toBlockVector3(position.x, position.y, position.z);
    for (const int x : {-1, 0, 1}) {
        for (const int z : {-1, 0, 1}) room.engineWorld().setBlockToAir(VectorUtil::add3i(feet, Vector3i{x, -1, z}));
    }
}

} // namespace gamelayer::g1010
