/*
 * Merges a delta into a stored document in place, level by level, with "__rm" and "__add" as
 * instructions that are not stored as keys of the level they steer.
 */
#include "standin/platform/DeltaMerge.h"

namespace gamelayer::standin {

void applyDelta(Object& stored, const Object& delta) {
    // Removals come first, so a key that is both removed and set ends up with its new value.
    for (const Value& key : elements(member(delta, "__rm"))) {
        if (const auto name = asText(key)) stored.erase(*name);
    }
    for (const auto& entry : delta) {
        if (entry.key() == "__rm" || entry.key() == "__add") continue;
        // Given a stored {"b": {"x": 1, "y": 2}}, the delta {"b": {"x": 5}} keeps y, while {"b":
        // {"__add": true, "x": 5}} replaces b and leaves x alone. Values that are not objects,
        // arrays among them, replace the old value whole.
        if (const Object* nested = entry.value().if_object(); !nested) {
            stored[entry.key()] = entry.value();
        } else if (deepEqual(member(*nested, "__add"), true)) {
            (stored[entry.key()] = *nested).get_object().erase("__add");
        } else {
            applyDelta(objectAt(stored, entry.key()), *nested);
        }
    }
}

} // namespace gamelayer::standin
