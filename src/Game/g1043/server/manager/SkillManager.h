#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Game/g1043/server/Define.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::g1043 {

class BaseSkill;
class GameMatch;
class GamePlayer;
struct SkillRow;

/// The kinds of gadget skill, by the id in the skill table's `type` column.
namespace SkillType {
inline constexpr std::string_view AddHealth = "1";
inline constexpr std::string_view AddDefense = "2";
inline constexpr std::string_view AddSpeed = "3";
inline constexpr std::string_view AddAttack = "4";
inline constexpr std::string_view AddHeadShot = "5";
inline constexpr std::string_view Grenade = "6";
inline constexpr std::string_view SubSpeed = "7";
inline constexpr std::string_view Invisible = "8";
inline constexpr std::string_view Fly = "9";
inline constexpr std::string_view Adrenaline = "10";
inline constexpr std::string_view Landmine = "11";
inline constexpr std::string_view Snowstorm = "12";
inline constexpr std::string_view SwordGas = "13";
} // namespace SkillType

/// The live gadget skills, numbered from 1 for the life of the room and ticked once a second.
class SkillManager {
public:
    explicit SkillManager(GameMatch& gameMatch);
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;
    ~SkillManager();

    /// Casts the skill of that row for the player at the position; a kind without a class makes nothing.
    void createSkill(const SkillRow& config, GamePlayer& player, const Vector3& position);
    /// Ticks every skill live at its start once; one that ends meanwhile is passed over.
    void onTick(Ticks tick);
    void addSkill(const std::shared_ptr<BaseSkill>& skill);
    void removeSkill(const BaseSkill& skill);
    /// Drops every skill without ending it, and numbers from 1 again.
    void clearSkill();
    /// The live skill under that key, if any.
    std::shared_ptr<BaseSkill> find(std::string_view uniqueId) const;
    std::size_t size() const { return Skills.size(); }

private:
    GameMatch& match;
    int HashCode = 1;
    /// By number, so that they are ticked in the order of their casts.
    std::map<int, std::shared_ptr<BaseSkill>> Skills;
};

} // namespace gamelayer::g1043
