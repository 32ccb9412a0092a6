#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// An item that casts a skill when a player uses it. A field without a value is left to the host's default; the
/// host's own field names are given where they differ.
struct SkillItem {
    std::optional<int> skillId{};
    /// The class whose players cast it with the item.
    std::optional<int> occupation{};
    std::optional<int> itemId{};
    /// Seconds between two casts ("ItemSkillCd").
    std::optional<double> itemSkillCd{};
    /// How far the skill reaches. The host's field is spelt "ItemSkillDistace", and hosts depend on that.
    std::optional<double> itemSkillDistace{};
    /// How fast the thrown skill flies and falls.
    std::optional<double> moveSpeed{};
    std::optional<double> dropSpeed{};
    /// The icon on the skill button: an image of that atlas.
    std::optional<std::string> atlasName{};
    std::optional<std::string> itemIconName{};
    /// Whether it casts by itself when the button is pressed.
    std::optional<bool> autoCast{};
    /// Whether it is aimed with a cross-hair.
    std::optional<bool> isCrossHair{};
    /// The effect of the thrown skill.
    std::optional<std::string> effectName{};
    /// Whether it flies in an arc.
    std::optional<bool> parabola{};
};

/// A visual effect that skills name by id. A field without a value is left to the host's default.
struct SkillEffect {
    std::string id{};
    std::string name{};
    /// Seconds.
    std::optional<double> duration{};
    std::optional<double> width{};
    std::optional<double> height{};
    std::optional<double> density{};
    /// Red, green and blue, each from 0 to 1 as the host reads them.
    std::optional<Vector3> color{};
};

/// Skills that players and creatures cast with items. Optional.
class ItemSkillApi {
public:
    static constexpr std::string_view subjectName = "ItemSkillApi";

    virtual ~ItemSkillApi() = default;
    /// Players may cast the skill with its item from now on; a second skill with one item and class replaces the first.
    virtual void addSkillItem(const SkillItem& item) = 0;
    /// Skills may use the effect from now on; a second effect with one id replaces the first.
    virtual void addSkillEffect(const SkillEffect& effect) = 0;
    /// Everybody sees that effect played once at the point. An id that names no effect shows nothing.
    virtual void playSkillEffect(int effectId, const Vector3& position) = 0;
};

/// A player entity casts the skill of that item, which lands at the position. The host does nothing more: the layer
/// acts. False tells the host that the cast did not count.
struct ItemSkillAttackEvent : HostEvent<bool(EntityId caster, int itemId, Vector3 position)> {
    static constexpr std::string_view name = "ItemSkillAttackEvent";
    static constexpr bool unanswered = true;
};

} // namespace gamelayer::host
