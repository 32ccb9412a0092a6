// Items in the world and the item skills: the host drops nothing, and a cast of a gadget makes its skill.

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/listener/Listeners.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/ItemSkillApi.h"

namespace gamelayer::g1043 {

using namespace host;

namespace {

void onItemSkillAttack(GameMatch& match, EntityId caster, int itemId, const Vector3& position) {
    const auto player = match.players.byEntityId(caster);
    if (!player || !player->isLife || !match.Process->isRunning(player->siteId)) return;
    if (const SkillRow* skill = match.config.skills.getSkill(itemId))
        match.skills.createSkill(*skill, *player, position);
    // A gadget without a skill of its own still counts as used.
    player->taskController.packingProgressData(*player, TaskType::UseProp, match.gameType, itemId);
}

} // namespace

void initLogicListener(GameMatch& match) {
    EventBus& events = match.room.events();
    // Only the host's own drops: the items that the game puts into the world do not come here.
    events.registerCallBack<EntityItemSpawnEvent>([](int, int, std::string_view) { return false; });
    events.registerCallBack<ItemSkillAttackEvent>([&match](EntityId caster, int itemId, Vector3 position) {
        onItemSkillAttack(match, caster, itemId, position);
        return true;
    });
}

} // namespace gamelayer::g1043
