#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine_base/Clock.h"
#include "engine_base/Ids.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;
struct PropertyRow;

/// A timed harm that a weapon property leaves on the player it hit. It ages by the wall clock in whole seconds from
/// its creation, acts every `cdTime` seconds of age and ends once its age reaches `duration`. The manager makes it
/// and then starts it, so that a kind may act at once through its hooks.
class BaseDeBuff {
public:
    BaseDeBuff(GameMatch& gameMatch, const GamePlayer& player, const GamePlayer& target, const PropertyRow& config);
    BaseDeBuff(const BaseDeBuff&) = delete;
    BaseDeBuff& operator=(const BaseDeBuff&) = delete;
    virtual ~BaseDeBuff() = default;

    /// The attacker: the last one to refresh it.
    UserId creatorUid;
    UserId targetUid;
    /// The property row that made it.
    std::string id;
    /// Seconds from `createTime` to the end; grows when refreshed.
    double duration = 0;
    /// The row's duration, kept for refreshing.
    double durationBk = 0;
    /// The action period; none or 0 never acts.
    std::optional<double> cdTime;
    double value = 0;
    /// The registry key while registered, empty afterwards.
    std::string uniqueId;
    UnixTime createTime = 0;

    void onTick();
    virtual void onCreate() {}
    virtual void doAction() {}
    /// Ends it, once.
    void onRemove();
    virtual void onDestroy() {}
    /// None when the attacker has left.
    std::shared_ptr<GamePlayer> getCreator() const;
    /// None when the target has left.
    std::shared_ptr<GamePlayer> getTarget() const;
    /// A new hit of the same row: exactly the row's duration is left from now on, in step with the first hit.
    void addDeBuffTime(const GamePlayer& player);

protected:
    GameMatch& match;

private:
    UnixTime age() const;
};

} // namespace gamelayer::g1043
