#pragma once

#include <optional>
#include <string>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::server {
class EngineWorld;
}

namespace gamelayer::common {

/// The kinds of talking figures that teach a mode's players.
namespace TipNpcKind {
/// Shows one text.
inline constexpr int Tip = 4;
/// Shows several tips under a title.
inline constexpr int MultiTip = 5;
} // namespace TipNpcKind

/// What a mode does with a figure of a kind that is neither of the two.
enum class OtherTipKind {
    /// No figure stands.
    None,
    /// A figure of that kind stands with its name and no content.
    NameOnly,
};

/// A talking figure that teaches: `content` is its text (kind 4), or its tips joined by "#" (kind 5).
struct TipNpc {
    /// A key of the client's language table; empty for no name.
    std::string name;
    std::string actor;
    Vector3 position;
    double yaw = 0;
    int type = 0;
    std::string title;
    std::string content;
};

/// Puts the figure up; none when the kind is neither and `other` puts up none.
std::optional<EntityId> makeTipNpc(server::EngineWorld& world, const TipNpc& npc,
                                   OtherTipKind other = OtherTipKind::None);

} // namespace gamelayer::common
