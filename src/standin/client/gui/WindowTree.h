#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "standin/Trace.h"
#include "standin/client/gui/Node.h"

namespace gamelayer::standin::client {

/// Owns the stand-in's windows, placed or not, and finds them by name.
class WindowTree {
public:
    explicit WindowTree(Recorder recorder) : record(std::move(recorder)) {}
    WindowTree(const WindowTree&) = delete;
    WindowTree& operator=(const WindowTree&) = delete;

    const Recorder record;
    Vector2 screenSize{1280, 720};

    Node& create(std::string_view kind, std::string_view name);
    /// Makes the windows that a layout describes; see `assets/README.md` for its form.
    Node& build(const Field& layout);
    /// Of several windows of one name, the one that got it last.
    Node* find(std::string_view name) const;
    void rename(Node& node, std::string_view name);
    /// Destroys the window and all below it.
    void destroy(Node& node);
    void clear();
    std::size_t size() const { return nodes.size(); }

private:
    void forgetName(Node& node);

    std::unordered_map<const Node*, std::shared_ptr<Node>> nodes;
    std::map<std::string, std::vector<Node*>, std::less<>> names;
};

} // namespace gamelayer::standin::client
