#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/value/Value.h"

namespace gamelayer::host {

/// A running behaviour tree. Never 0.
using TreeId = Id<struct TreeIdTag>;

/// The layer's side of its running trees. These calls never throw, and may add and remove trees.
class BehaviorTreeCallbacks {
public:
    /// Runs the operation that a node names, and gives the node's status.
    virtual int callFunction(std::string_view name, TreeId tree) = 0;
    /// Reads the value that a node names.
    virtual Value callValue(std::string_view name, TreeId tree) = 0;

protected:
    ~BehaviorTreeCallbacks() = default;
};

/// The host's behaviour-tree controller. An optional subject: the layer asks for it when a mode attaches a tree.
class BehaviorTreeApi {
public:
    static constexpr std::string_view subjectName = "BehaviorTreeApi";

    virtual ~BehaviorTreeApi() = default;
    /// Runs the tree of that name every so many seconds, never inside this call, until it is removed.
    virtual TreeId addBtTree(std::string_view name, BehaviorTreeCallbacks& callbacks, double updateInterval) = 0;
    /// Ends the tree. Its callbacks are not used again.
    virtual void removeBtTree(TreeId tree) = 0;
    /// The status of a node that has failed.
    virtual int getFailureStatus() const = 0;
};

} // namespace gamelayer::host
