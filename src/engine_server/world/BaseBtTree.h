#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine_base/event/EventObservable.h"
#include "host/server/BehaviorTreeApi.h"

namespace gamelayer::server {

class BtTreeHelper;

/// An object that one of the host's behaviour trees can drive. It offers the tree its operations and values by name.
/// It must be held by a `shared_ptr` when a tree is attached, so a constructor cannot attach one.
class BaseBtTree : public EventObservable<UserId>, public std::enable_shared_from_this<BaseBtTree> {
public:
    /// Gives the status of the node that called it; none counts as a failure.
    using TreeFunction = std::function<std::optional<int>()>;
    using TreeValue = std::function<Value()>;

    BaseBtTree(Dispatcher& commonData, BtTreeHelper& btTreeHelper) : EventObservable(commonData), trees(btTreeHelper) {}

    /// For debugging: every call from that tree is printed.
    std::optional<host::TreeId> watchTreeId;

    /// Attaches the tree in place of the present one. The object then lives at least until the tree is removed.
    /// An empty name does nothing.
    void initBtTree(std::string_view btTreeName, double updateInterval = 0.5);
    void removeBtTree();
    std::optional<host::TreeId> getTreeId() const { return treeId; }

    void offerTreeFunction(std::string name, TreeFunction function);
    void offerTreeValue(std::string name, TreeValue read);
    // Empty for a name that was not offered.
    TreeFunction findTreeFunction(std::string_view name) const;
    TreeValue findTreeValue(std::string_view name) const;

private:
    BtTreeHelper& trees;
    std::optional<host::TreeId> treeId;
    std::map<std::string, TreeFunction, std::less<>> treeFunctions;
    std::map<std::string, TreeValue, std::less<>> treeValues;
};

} // namespace gamelayer::server
