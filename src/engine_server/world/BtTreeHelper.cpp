/*
 * Starts and removes behaviour trees through the host and answers the calls that the host makes
 * from them. `owners` links each tree id to the object that serves it: addTree fills it, and
 * callFunction and callValue use it to find the owner, look up the name there and run the result
 * under the guard.
 */
#include "engine_server/world/BtTreeHelper.h"

#include <fmt/core.h>

#include "engine_base/Guard.h"
#include "engine_base/LogUtil.h"
#include "engine_server/world/BaseBtTree.h"
#include "host/Subjects.h"

namespace gamelayer::server {

BtTreeHelper::~BtTreeHelper() {
    // Without trees the controller is not fetched, so a host that lacks them causes no throw here.
    for (const auto& [tree, owner] : owners) controller().removeBtTree(tree);
}

host::BehaviorTreeApi& BtTreeHelper::controller() const {
    return subjects.require<host::BehaviorTreeApi>();
}

host::TreeId BtTreeHelper::addTree(std::string_view name, double updateInterval, std::shared_ptr<BaseBtTree> owner) {
    const host::TreeId tree = controller().addBtTree(name, *this, updateInterval);
    owners[tree] = std::move(owner);
    return tree;
}

void BtTreeHelper::removeTree(host::TreeId tree) {
    controller().removeBtTree(tree);
    owners.erase(tree);
}

int BtTreeHelper::callFunction(std::string_view name, host::TreeId tree) {
    // This copy of the pointer keeps the owner alive even if the function removes its own tree.
    const auto owner = ownerFor(name, tree);
    if (!owner) {
        logFailure("call function failed, tree is nil. function", name, tree);
        return 0;
    }
    const auto function = owner->findTreeFunction(name);
    if (!function) {
        logFailure("call function failed, function is not exist. function", name, tree);
        return 0;
    }
    std::optional<int> status;
    // Logged only when the function finished without a status. Both that and a throw end in the
    // host's failure status, whereas an unknown tree or name gives 0.
    if (guard.run(fmt::format("tree function {}", name), [&] { status = function(); }) && !status) {
        logFailure("call function failed, result is nil. value", name, tree);
    }
    return status ? *status : controller().getFailureStatus();
}

Value BtTreeHelper::callValue(std::string_view name, host::TreeId tree) {
    const auto owner = ownerFor(name, tree);
    if (!owner) {
        logFailure("call value failed, tree is nil. value", name, tree);
        return 0;
    }
    Value value;
    if (const auto read = owner->findTreeValue(name)) {
        if (!guard.run(fmt::format("tree value {}", name), [&] { value = read(); })) return 0;
    }
    // A name that was not offered and a read that gave null both end here.
    if (value.is_null()) {
        logFailure("call value failed, value is not exist. value", name, tree);
        return 0;
    }
    return value;
}

std::shared_ptr<BaseBtTree> BtTreeHelper::ownerFor(std::string_view name, host::TreeId tree) const {
    const auto found = owners.find(tree);
    if (found == owners.end()) return nullptr;
    if (found->second->watchTreeId == tree) log.print(fmt::format("{}\t{}", name, tree.value()));
    return found->second;
}

void BtTreeHelper::logFailure(std::string_view what, std::string_view name, host::TreeId tree) const {
    log.log(fmt::format("[BtTree] {} name={}, treeId={}", what, name, tree.value()), LogLevel::Error);
}

} // namespace gamelayer::server
