/*
 * Creates an NPC whose session content depends on its kind: plain text, a JSON list of tips, or
 * none.
 */
#include "Game/common/world/TipNpcs.h"

#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Value.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/NpcEntity.h"

namespace gamelayer::common {

std::optional<EntityId> makeTipNpc(server::EngineWorld& world, const TipNpc& npc, OtherTipKind other) {
    std::optional<std::string> content;
    if (npc.type == TipNpcKind::Tip) {
        content = npc.content;
    } else if (npc.type == TipNpcKind::MultiTip) {
        Array tips;
        // The tips are separated by "#": "a#b" becomes the list ["a", "b"] beside the title.
        for (const std::string& tip : StringUtil::split(npc.content, "#")) tips.emplace_back(tip);
        content = toJson(Object{{"title", npc.title}, {"tips", std::move(tips)}});
    } else if (other == OtherTipKind::None) {
        // The caller refuses other kinds with `None`, so nothing is created; otherwise such an NPC
        // gets a name but no session content.
        return std::nullopt;
    }
    return world.addSessionNpc(npc.position, npc.yaw, npc.type, npc.actor,
                               server::EngineWorld::figure([&](host::NpcEntity& figure) {
                                   figure.setNameLang(npc.name);
                                   if (content) figure.setSessionContent(*content);
                               }));
}

} // namespace gamelayer::common
