#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "host/server/BehaviorTreeApi.h"

namespace gamelayer {

class Guard;
class LogUtil;

namespace host {
class Subjects;
}

namespace server {

class BaseBtTree;

/// Knows the owner of every running behaviour tree, and answers the host's calls from those trees.
class BtTreeHelper final : public host::BehaviorTreeCallbacks {
public:
    BtTreeHelper(const host::Subjects& hostSubjects, const LogUtil& logUtil, Guard& roomGuard)
        : subjects(hostSubjects), log(logUtil), guard(roomGuard) {}
    BtTreeHelper(const BtTreeHelper&) = delete;
    BtTreeHelper& operator=(const BtTreeHelper&) = delete;
    /// Ends the trees that still run, so that the host does not call into a room that is gone.
    ~BtTreeHelper();

    /// The tree keeps its owner alive until it is removed. Throws if the host has no behaviour trees.
    host::TreeId addTree(std::string_view name, double updateInterval, std::shared_ptr<BaseBtTree> owner);
    void removeTree(host::TreeId tree);

    int callFunction(std::string_view name, host::TreeId tree) override;
    Value callValue(std::string_view name, host::TreeId tree) override;

private:
    host::BehaviorTreeApi& controller() const;
    /// Null if the tree has none. Traces the call for an owner that watches the tree.
    std::shared_ptr<BaseBtTree> ownerFor(std::string_view name, host::TreeId tree) const;
    void logFailure(std::string_view what, std::string_view name, host::TreeId tree) const;

    const host::Subjects& subjects;
    const LogUtil& log;
    Guard& guard;
    std::map<host::TreeId, std::shared_ptr<BaseBtTree>> owners;
};

} // namespace server
} // namespace gamelayer
