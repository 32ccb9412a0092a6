#pragma once

#include "Game/g1043/server/Define.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;
struct SkillRow;

/// The live gadget skills, ticked once a second.
class SkillManager {
public:
    explicit SkillManager(GameMatch& gameMatch) : match(gameMatch) {}

    /// Casts the skill of that row for the player at the position; a kind without a class makes nothing.
    void createSkill(const SkillRow& config, GamePlayer& player, const Vector3& position);
    void onTick(Ticks tick);

private:
    GameMatch& match;
};

} // namespace gamelayer::g1043
