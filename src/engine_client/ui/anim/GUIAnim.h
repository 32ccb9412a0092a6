#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine_client/ui/anim/GUISubAnim.h"

namespace gamelayer::client {

/// One animation as it plays on one window.
class GUIAnim {
public:
    GUIAnim(const Window& window, const AnimConfig& config, std::function<void()> endCallBack, const LogUtil& log);

    /// One step. The callback runs once: in sync with the last step, in a sequence one step after it.
    void update();
    bool isEnd() const { return hasEnded; }

private:
    std::function<void()> callBack;
    bool sync;
    bool hasEnded = false;
    /// Those that have not ended.
    std::vector<std::unique_ptr<GUISubAnim>> subAnims;
};

} // namespace gamelayer::client
