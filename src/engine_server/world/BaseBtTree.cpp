/*
 * Ties an object to at most one behaviour tree and keeps the named functions and values which that
 * tree can call. Attaching hands a shared pointer to the BtTreeHelper, which later looks the names
 * up here.
 */
#include "engine_server/world/BaseBtTree.h"

#include <utility>

#include "engine_server/world/BtTreeHelper.h"

namespace gamelayer::server {

void BaseBtTree::initBtTree(std::string_view btTreeName, double updateInterval) {
    if (btTreeName.empty()) return;
    // The present tree may be all that keeps this object alive.
    auto self = shared_from_this();
    removeBtTree();
    treeId = trees.addTree(btTreeName, updateInterval, std::move(self));
}

void BaseBtTree::removeBtTree() {
    // The id is cleared first, because removing the tree may release the last pointer to this
    // object and destroy it.
    if (const auto tree = std::exchange(treeId, std::nullopt)) trees.removeTree(*tree);
}

void BaseBtTree::offerTreeFunction(std::string name, TreeFunction function) {
    // A name offered again replaces the earlier entry.
    treeFunctions.insert_or_assign(std::move(name), std::move(function));
}

void BaseBtTree::offerTreeValue(std::string name, TreeValue read) {
    treeValues.insert_or_assign(std::move(name), std::move(read));
}

BaseBtTree::TreeFunction BaseBtTree::findTreeFunction(std::string_view name) const {
    const auto found = treeFunctions.find(name);
    return found != treeFunctions.end() ? found->second : nullptr;
}

BaseBtTree::TreeValue BaseBtTree::findTreeValue(std::string_view name) const {
    const auto found = treeValues.find(name);
    return found != treeValues.end() ? found->second : nullptr;
}

} // namespace gamelayer::server
