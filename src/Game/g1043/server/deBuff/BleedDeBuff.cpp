#include "Game/g1043/server/deBuff/BleedDeBuff.h"

#include "Game/g1043/server/GameMatch.h"

namespace gamelayer::g1043 {

void BleedDeBuff::doAction() {
    const auto target = getTarget();
    if (!target) return;
    const auto creator = getCreator();
    if (!creator) return;
    // A player whom a change left at 0 health is dead, whether or not his death has been handled yet.
    if (!target->isLife || target->getHealth() <= 0) return onRemove();
    target->onSkillDamageUid = creator->userId;
    target->subHealth(value);
    // His death may come inside the change or after it: the credit stays on him until his death handler takes it.
    if (target->getHealth() > 0) target->onSkillDamageUid.reset();
}

} // namespace gamelayer::g1043
