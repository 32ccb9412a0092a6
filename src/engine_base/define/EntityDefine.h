#pragma once

#include <map>
#include <utility>

#include "engine_base/define/EntityType.h"

namespace gamelayer {

constexpr bool isPlayer(int entityType) {
    using namespace EntityType;
    return entityType == Player || entityType == PlayerOtherMp || entityType == PlayerMp || entityType == PlayerSp ||
           entityType == PlayerSpMp;
}

/// Chooses the class that wraps each kind of entity. `Creator` is a side's factory of wrappers.
template <class Creator>
class EntityDefine {
public:
    explicit EntityDefine(Creator plainCreator) : plain(std::move(plainCreator)) {}

    /// Replaces an earlier registration for the kind.
    void registerEntityType(int type, Creator creator) { creators.insert_or_assign(type, std::move(creator)); }

    Creator getCreator(int type) const {
        const auto found = creators.find(type);
        return found != creators.end() ? found->second : plain;
    }

private:
    Creator plain;
    std::map<int, Creator> creators;
};

} // namespace gamelayer
