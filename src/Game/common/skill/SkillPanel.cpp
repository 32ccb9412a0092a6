/*
 * Builds the JSON text of a skill panel, one prop for each skill in the order given.
 */
#include "Game/common/skill/SkillPanel.h"

#include "engine_base/value/Value.h"

namespace gamelayer::common {

std::string skillPanel(std::string_view title, const std::vector<const SkillRecord*>& skills) {
    Array props;
    for (const SkillRecord* skill : skills) {
        // The pointers must not be null. Texts that the table lacks are sent as empty strings, so
        // each prop carries the same keys.
        props.push_back(Object{
            {"id", skill->id},
            {"name", skill->name.value_or("")},
            {"image", skill->image.value_or("")},
            {"desc", skill->desc.value_or("")},
            {"level", -1},
            {"price", 0},
            {"value", 0},
            {"nextValue", 0},
        });
    }
    return toJson(Object{{"title", std::string{title}}, {"props", props}});
}

} // namespace gamelayer::common
