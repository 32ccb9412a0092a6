#pragma once

#include "Game/g1043/server/deBuff/BaseDeBuff.h"

namespace gamelayer::g1043 {

/// Keeps the target disarmed from the hit to the end, through his death and respawn: the host is told again at every
/// period.
class DisarmDeBuff final : public BaseDeBuff {
public:
    using BaseDeBuff::BaseDeBuff;

    void onCreate() override;
    void doAction() override;
    void onDestroy() override;
};

} // namespace gamelayer::g1043
