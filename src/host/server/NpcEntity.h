#pragma once

#include <string_view>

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
};

} // namespace gamelayer::host
