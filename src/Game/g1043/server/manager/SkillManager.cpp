/*
 * Casts gadget skills by looking up the row's type in a fixed table of factories, and keeps the
 * live ones in a map by running number. The same number, as text, is the skill's own key, so
 * lookups and removals turn the text back into a number. The tick runs over a copy of the map in
 * cast order, which lets skills come and go meanwhile.
 */
#include "Game/g1043/server/manager/SkillManager.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/skill/SkillKinds.h"
#include "engine_base/util/NumberUtil.h"

namespace gamelayer::g1043 {
namespace {

using Make = std::shared_ptr<BaseSkill> (*)(GameMatch&, const SkillRow&, GamePlayer&, const Vector3&);

// Gives every skill class the same plain function signature, so that the table below can hold them
// as pointers.
template <class Kind>
std::shared_ptr<BaseSkill> make(GameMatch& match, const SkillRow& config, GamePlayer& player, const Vector3& position) {
    return std::make_shared<Kind>(match, config, player, position);
}

/// The class of each kind.
constexpr std::array<std::pair<std::string_view, Make>, 13> SkillMapping{{
    {SkillType::AddHealth, &make<AddHealthSkill>},
    {SkillType::AddDefense, &make<AddDefenseSkill>},
    {SkillType::AddSpeed, &make<AddSpeedSkill>},
    {SkillType::AddAttack, &make<AddAttackSkill>},
    {SkillType::AddHeadShot, &make<AddHeadShotSkill>},
    {SkillType::Grenade, &make<GrenadeSkill>},
    {SkillType::SubSpeed, &make<SubSpeedSkill>},
    {SkillType::Invisible, &make<InvisibleSkill>},
    {SkillType::Fly, &make<FlySkill>},
    {SkillType::Adrenaline, &make<AdrenalineSkill>},
    {SkillType::Landmine, &make<LandmineSkill>},
    {SkillType::Snowstorm, &make<SnowstormSkill>},
    {SkillType::SwordGas, &make<SwordGasSkill>},
}};

} // namespace

SkillManager::SkillManager(GameMatch& gameMatch) : match(gameMatch) {}

SkillManager::~SkillManager() = default;

void SkillManager::createSkill(const SkillRow& config, GamePlayer& player, const Vector3& position) {
    const auto found =
        std::ranges::find(SkillMapping, std::string_view{config.type}, &std::pair<std::string_view, Make>::first);
    // No factory matches the type: the cast ends here without using up a number.
    if (found == SkillMapping.end()) return;
    // Held to the end of the call: a moment skill, or a mine that goes off at once, has left the registry by then.
    const auto skill = found->second(match, config, player, position);
    skill->start();
}

void SkillManager::onTick(Ticks tick) {
    std::vector<std::shared_ptr<BaseSkill>> live;
    live.reserve(Skills.size());
    // Skills added during the pass are not in the copy and get their first tick in a later one.
    for (const auto& [number, skill] : Skills) live.push_back(skill);
    // An action can raise deaths and all that follows them.
    for (const auto& skill : live) {
        if (!skill->uniqueId.empty()) skill->onTick(tick);
    }
}

// The first skill gets the key "1" and the map entry 1, the next "2" and 2. Text and number must
// stay in step, as find and removeSkill go from one to the other.
void SkillManager::addSkill(const std::shared_ptr<BaseSkill>& skill) {
    skill->uniqueId = toText(HashCode);
    Skills[HashCode] = skill;
    ++HashCode;
}

void SkillManager::removeSkill(const BaseSkill& skill) {
    if (skill.uniqueId.empty()) return;
    const auto number = toNumber(skill.uniqueId);
    if (!number) return;
    const auto found = Skills.find(static_cast<int>(*number));
    // After clearSkill the numbers start again, so an older skill with the key "1" can meet a new
    // number 1; the address test keeps the new one in place.
    if (found != Skills.end() && found->second.get() == &skill) Skills.erase(found);
}

void SkillManager::clearSkill() {
    Skills.clear();
    HashCode = 1;
}

std::shared_ptr<BaseSkill> SkillManager::find(std::string_view uniqueId) const {
    const auto number = toNumber(uniqueId);
    if (!number) return nullptr;
    const auto found = Skills.find(static_cast<int>(*number));
    return found == Skills.end() ? nullptr : found->second;
}

} // namespace gamelayer::g1043
