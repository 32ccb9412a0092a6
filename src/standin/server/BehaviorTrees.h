#pragma once

#include <map>

#include "host/server/BehaviorTreeApi.h"
#include "standin/server/Subject.h"

namespace gamelayer::standin {

/// Records the trees and runs none. A test plays a tree's nodes through `callbacksOf`.
class BehaviorTrees final : public Subject<host::BehaviorTreeApi> {
public:
    static constexpr int failure = 2;

    using Subject::Subject;

    /// Throws unless the tree runs.
    host::BehaviorTreeCallbacks& callbacksOf(host::TreeId tree) const { return *running.at(tree); }

    host::TreeId addBtTree(std::string_view name, host::BehaviorTreeCallbacks& callbacks,
                           double updateInterval) override {
        record("addBtTree", name, updateInterval);
        const host::TreeId tree{++made};
        running[tree] = &callbacks;
        return tree;
    }
    void removeBtTree(host::TreeId tree) override {
        record("removeBtTree", tree);
        running.erase(tree);
    }
    int getFailureStatus() const override { return failure; }

private:
    std::map<host::TreeId, host::BehaviorTreeCallbacks*> running;
    std::int64_t made = 0;
};

} // namespace gamelayer::standin
