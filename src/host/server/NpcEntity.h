#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"
#include "host/server/Entity.h"

namespace gamelayer::host {

/// A figure that the layer places: a creature, an actor or a talking figure. Set it up between making it and
/// `spawnEntityInWorld`; the host may ignore changes made later.
class NpcEntity : public virtual Entity {
public:
    /// Its shown name, as a key of the client's language table.
    virtual void setNameLang(std::string_view textKey) = 0;
    /// What a talking figure shows when a player talks to it: a JSON text whose members are the host's to read.
    virtual void setSessionContent(std::string_view json) = 0;
    /// Whether players and creatures bump into it.
    virtual void setCanCollided(bool canCollide) = 0;
    /// The text above its head, shown as it is; empty for none.
    virtual void setHeadName(std::string_view text) = 0;
    /// Which look of its model it shows. The values are the host's to read.
    virtual void setBodyId(std::string_view bodyId) = 0;
    /// The animation that it plays, such as "idle"; empty for the model's own.
    virtual void setSkillName(std::string_view animation) = 0;
    /// The effect shown around it; empty for none.
    virtual void setHaloEffectName(std::string_view effect) = 0;
    /// An effect that it shows on its body; empty for none.
    virtual void setEffectName(std::string_view effect) = 0;
    /// The team that it stands for, as the host shows it; 0 for none.
    virtual void setTeamId(int team) = 0;
};

/// A player hits an actor figure (one made by `addActorNpc`). The host does nothing more.
struct PlayerAttackActorNpcEvent : HostEvent<void(Rakssid, EntityId npc)> {
    static constexpr std::string_view name = "PlayerAttackActorNpcEvent";
};

/// A player hits a talking figure (one made by `addSessionNpc`). The host does nothing more.
struct PlayerAttackSessionNpcEvent : HostEvent<void(Rakssid, EntityId npc)> {
    static constexpr std::string_view name = "PlayerAttackSessionNpcEvent";
};

} // namespace gamelayer::host
