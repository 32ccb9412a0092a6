#pragma once

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The royale's default loadout, from the key `initialConfig`, in the form of the hall record's equipment. Empty with
/// armour 0 in the other play modes.
class PlayerInitialConfig {
public:
    void init(GameMatch& match, const Field& config);

    /// {gun, prop, block, module, armor_value}.
    const Object& getInitialConfig() const { return Initial; }

private:
    /// A gun item without a gun row adds nothing; a later gun of the same type replaces an earlier one.
    void addGun(GameMatch& match, int gunId);
    void addProp(GameMatch& match, const Field& props);
    void addBlock(GameMatch& match, const Field& blockConfig);
    void addModule(const Field& modules);

    Object Initial{{"gun", Object{}}, {"prop", Array{}}, {"block", Object{}}, {"module", Object{}}, {"armor_value", 0}};
};

} // namespace gamelayer::g1043
