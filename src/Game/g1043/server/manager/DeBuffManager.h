#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Game/g1043/server/Define.h"

namespace gamelayer::g1043 {

class BaseDeBuff;
class GameMatch;
class GamePlayer;
struct PropertyRow;

/// The kinds of de-buff: the property kinds that make them.
namespace DeBuffType {
inline constexpr std::string_view Disarm = "6";
inline constexpr std::string_view Bleed = "7";
} // namespace DeBuffType

/// The live de-buffs, at most one per hit player and property row, ticked once a second.
class DeBuffManager {
public:
    explicit DeBuffManager(GameMatch& gameMatch);
    DeBuffManager(const DeBuffManager&) = delete;
    DeBuffManager& operator=(const DeBuffManager&) = delete;
    ~DeBuffManager();

    /// A hit of a de-buff property: refreshes the target's de-buff of that row, or makes one.
    void createDeBuff(GamePlayer& player, GamePlayer& target, const PropertyRow& config);
    void onTick(Ticks tick);
    void addDeBuff(const std::shared_ptr<BaseDeBuff>& deBuff);
    void removeDeBuff(const BaseDeBuff& deBuff);
    /// Drops every de-buff without ending it.
    void clearDeBuff() { deBuffs.clear(); }
    /// The de-buff under the key of that target and row, if any.
    std::shared_ptr<BaseDeBuff> find(UserId target, std::string_view propertyId) const;

private:
    static std::string keyOf(UserId target, std::string_view propertyId);

    GameMatch& match;
    std::map<std::string, std::shared_ptr<BaseDeBuff>, std::less<>> deBuffs;
};

} // namespace gamelayer::g1043
