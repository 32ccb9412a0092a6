#include "Game/g1043/server/skill/BaseSkill.h"

#include <algorithm>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/util/Ageing.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1043 {
namespace {

/// Effects of shorter names are none.
constexpr std::size_t shortestEffectName = 7;

bool showsEffect(const std::optional<std::string>& name, double time) {
    return name && name->size() >= shortestEffectName && time > 0;
}

/// Left at 0 health by that caster's skill damage, his death not yet handled.
bool awaitsDeathBy(const GamePlayer& player, const UserId& casterUid) {
    return player.getHealth() <= 0 && player.onSkillDamageUid == casterUid;
}

/// The gadget bonuses of a loadout entry: "id=value" pieces joined by "#". Pieces of another shape are passed over.
void readAddValues(const Value& addValues, std::map<std::string, double, std::less<>>& attributes) {
    const auto text = asText(addValues);
    if (!text) return;
    for (const std::string& piece : StringUtil::split(*text, "#")) {
        // Runs of "=" count as one, and a piece without a value on one side has one part.
        const auto parts = StringUtil::split(piece, "=");
        if (parts.size() != 2) continue;
        // A value that is no number leaves the attribute without one, which reads as 0.
        if (const auto number = toNumber(parts[1])) {
            attributes.insert_or_assign(parts[0], *number);
        } else {
            attributes.erase(parts[0]);
        }
    }
}

} // namespace

BaseSkill::BaseSkill(GameMatch& gameMatch, const SkillRow& config, const GamePlayer& caster, const Vector3& position)
    : itemId(config.itemId.value_or(0)),
      length(config.length.value_or(0)),
      width(config.width.value_or(0)),
      height(config.height.value_or(0)),
      isMoment(config.isMoment),
      effectNum(config.effectNum.value_or(0)),
      duration(config.duration.value_or(0)),
      effectCd(config.effectCd),
      type(config.type),
      damage(config.damage.value_or(0)),
      createTime(gameMatch.now()),
      creatorUid(caster.userId),
      initPos(position),
      area({position}),
      match(gameMatch),
      targetCodes(config.targets),
      hitEffectName(config.hitEffectName),
      hitEffectTime(config.hitEffectTime.value_or(0)) {}

void BaseSkill::start() {
    initAttributes(itemId);
    initArea();
    initTargetPlayers(targetCodes);
    createSkillEffect(hitEffectName, hitEffectTime);
    onCreate();
}

std::shared_ptr<GamePlayer> BaseSkill::getCreator() const {
    return match.players.byUserId(creatorUid);
}

void BaseSkill::initAttributes(double forItemId) {
    if (const auto caster = getCreator()) {
        for (const Value& entry : caster->equip_props) {
            const Object* record = entry.if_object();
            if (!record) continue;
            const Value* entryItem = record->if_contains("ItemId");
            if (!entryItem || asNumber(*entryItem) != forItemId) continue;
            if (const Value* addValues = record->if_contains("AddValues")) readAddValues(*addValues, attributes);
        }
    }
    onInitAttributeFinish();
}

void BaseSkill::initArea() {
    // A negative half-size leaves the box empty.
    area.min = {initPos.x - length, initPos.y - height, initPos.z - width};
    area.max = {initPos.x + length, initPos.y + height, initPos.z + width};
}

bool BaseSkill::inArea(const Vector3& position) const {
    return area.inArea(position);
}

void BaseSkill::initTargetPlayers(const std::vector<std::string>& codes) {
    const auto caster = getCreator();
    if (!caster) return;
    targets = common::castTargets(
        codes, *caster, match.players.all(),
        [](const GamePlayer& self, const GamePlayer& other) { return other.getTeamId() == self.getTeamId(); },
        [](const GamePlayer& self, const GamePlayer& other) { return other.getTeamId() != self.getTeamId(); });
}

void BaseSkill::createSkillEffect(const std::optional<std::string>& name, double time) {
    showWorldEffect(name, time);
}

void BaseSkill::showWorldEffect(const std::optional<std::string>& name, double time) const {
    if (!showsEffect(name, time)) return;
    const auto caster = getCreator();
    match.room.engineWorld().addSimpleEffect(*name, initPos, caster ? caster->getYaw() : 0, time);
}

void BaseSkill::showCasterEffect(std::string_view key, const std::optional<std::string>& name, double time) const {
    if (!showsEffect(name, time)) return;
    if (const auto caster = getCreator()) caster->addCustomEffect(key, *name, time);
}

void BaseSkill::onCreate() {
    match.skills.addSkill(shared_from_this());
    doAction();
    if (isMoment) onRemove();
}

void BaseSkill::onTick(Ticks /*tick*/) {
    const auto age = static_cast<double>(match.now() - createTime);
    if (isActionAge(age, effectCd)) doAction();
    // The action due in the last second runs before the end undoes the skill's changes.
    if (age >= duration) onRemove();
}

double BaseSkill::getLastTime() const {
    return duration - static_cast<double>(match.now() - createTime);
}

std::vector<std::shared_ptr<GamePlayer>> BaseSkill::getEffectPlayers() const {
    std::vector<std::shared_ptr<GamePlayer>> candidates;
    for (const UserId& userId : targets) {
        auto player = match.players.byUserId(userId);
        if (player && player->isLife && player->getHealth() > 0 && inArea(player->getPosition()))
            candidates.push_back(std::move(player));
    }
    common::capTargets(candidates, effectNum, match.random);
    return candidates;
}

void BaseSkill::doAction() {
    // A mine ends within its own action; the others chosen with it are still reached.
    const auto keepAlive = shared_from_this();
    for (const auto& player : getEffectPlayers()) {
        // A death raised by an earlier one may have sent him away or killed him.
        if (match.players.byUserId(player->userId) != player || !player->isLife || player->getHealth() <= 0) continue;
        onPlayerEffected(*player);
    }
}

double BaseSkill::getAttributeById(std::string_view id) const {
    const auto found = attributes.find(id);
    return found == attributes.end() ? 0 : found->second;
}

void BaseSkill::onRemove() {
    if (uniqueId.empty()) return;
    const auto keepAlive = shared_from_this();
    onDestroy();
    match.skills.removeSkill(*this);
    uniqueId.clear();
}

void BaseSkill::dealSkillDamage(GamePlayer& target, double amount, std::string_view killKind) {
    const auto caster = getCreator();
    if (!caster) return;
    target.onSkillDamageUid = caster->userId;
    if (!killKind.empty()) caster->killType = killKind;
    target.subHealth(target.subDefense(amount));
    // His death may come inside the change or after it. Until his death handler has read the credit, it stays; so
    // does the kill kind while any victim of the caster awaits his death, even when this one survived.
    if (!awaitsDeathBy(target, caster->userId)) target.onSkillDamageUid.reset();
    const auto& everyone = match.players.all();
    if (std::ranges::none_of(everyone, [&](const auto& player) { return awaitsDeathBy(*player, caster->userId); }))
        caster->killType.clear();
}

void BaseSkill::addArea(double value) {
    length += value / 2;
    width += value / 2;
    height += value / 2;
}

std::vector<std::shared_ptr<GamePlayer>> AffectedPlayers::takeStillPresent(const GameMatch& match) {
    std::vector<std::shared_ptr<GamePlayer>> present;
    for (const UserId& userId : std::exchange(players, {})) {
        if (auto player = match.players.byUserId(userId)) present.push_back(std::move(player));
    }
    return present;
}

} // namespace gamelayer::g1043
