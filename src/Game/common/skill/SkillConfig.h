#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/util/VectorUtil.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::host {
class ItemSkillApi;
struct SkillEffect;
struct SkillItem;
} // namespace gamelayer::host

namespace gamelayer::common {

/// The visual effect that a skill plays where it lands. Numbers that a table leaves without a value stay so.
struct SkillEffectRecord {
    std::string id;
    std::optional<std::string> name;
    std::optional<double> duration;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> density;
    /// Red, green and blue; 1 where the table gives none.
    Vector3 color{1, 1, 1};
};

/// The visual effects of skills, by id, in file order.
class SkillEffectConfig {
public:
    /// Adds the rows of the effect table and hands each to the host.
    void init(const Field& rows, host::ItemSkillApi& host);

    static host::SkillEffect newSkillEffect(const SkillEffectRecord& record);

    std::vector<SkillEffectRecord> skillEffects;
};

/// A potion effect that a skill gives each target it reaches; id 0 gives none.
struct SkillPotion {
    double id = 0;
    double time = 0;
    double lv = 0;
};

/// One skill: which item of which class casts it, and what it does where it lands. A numeric cell of "#", or a column
/// that the table lacks, leaves the number without a value.
struct SkillRecord {
    std::string id;
    /// The skill id as a number: the order of a class's skill list.
    std::optional<double> index;
    std::optional<std::string> name;
    std::optional<std::string> image;
    std::optional<std::string> desc;
    std::optional<double> itemId;
    std::optional<double> occupationId;
    std::optional<double> moveSpeed;
    std::optional<double> dropSpeed;
    std::optional<double> distance;
    std::optional<std::string> atlasName;
    std::optional<std::string> iconName;
    /// The visual effect played where it lands; 0 or none plays none.
    std::optional<double> effectId;
    std::optional<double> freeCd;
    /// Half the box along x, z and y.
    double length = 0;
    double width = 0;
    double height = 0;
    /// "1" the caster, "2" his team mates, "3" the others; a code may come twice.
    std::vector<std::string> targets;
    /// The most targets that one action reaches.
    double effectNum = 0;
    /// Acts once and ends at once.
    bool isMoment = false;
    /// Seconds that a lasting skill lives, and between two of its actions. Set for every lasting skill.
    std::optional<double> duration;
    std::optional<double> effectCd;
    /// 1 heal, 2 damage, 3 speed, 4 defence, 5 teleport of the caster.
    std::optional<double> effectType;
    /// How much: health healed, base damage, speed level or defence. Set for the kinds that need it.
    std::optional<double> damage;
    SkillPotion effect;
    // Read by the hero form only.
    bool click = false;
    bool ifShow = false;
    bool isCrossHair = false;
};

/// The skills of the classes, in file order. The class modes list a class's skills by id; the hero form reads three
/// more columns and lists only the skills it shows, in file order.
class SkillConfig {
public:
    enum class Form { Classes, Heroes };

    explicit SkillConfig(Form tableForm = Form::Classes) : form(tableForm) {}

    /// Adds the rows of the skill table and hands each to the host. A row whose box, target cap, or, for a lasting
    /// skill, life and positive interval are missing is refused, and so is one whose kind needs an amount without it.
    void init(const Field& rows, host::ItemSkillApi& host);

    host::SkillItem newSkillItem(const SkillRecord& record) const;

    /// The first skill of that item and class.
    const SkillRecord* getSkill(double itemId, double occupationId) const;
    /// The skills of a class for its skill panel.
    std::vector<const SkillRecord*> getSkillsByOccupationId(double occupationId) const;

    std::vector<SkillRecord> skills;

private:
    Form form;
};

} // namespace gamelayer::common
