/*
 * Creates the parts of one configured animation up front, then steps them all together or only the
 * front one, and drops each part that has ended.
 */
#include "engine_client/ui/anim/GUIAnim.h"

#include <utility>

namespace gamelayer::client {

GUIAnim::GUIAnim(const Window& window, const AnimConfig& config, std::function<void()> endCallBack, const LogUtil& log)
    : callBack(std::move(endCallBack)), sync(config.sync) {
    for (const SubAnimConfig& child : config.childs) subAnims.push_back(GUISubAnim::play(window, child, log));
}

void GUIAnim::update() {
    if (hasEnded) return;
    // Parts of 3 and 2 steps end on update 3 in sync. In a sequence they take 5 updates, and the
    // sixth finds the list empty and ends.
    const bool wasEmpty = subAnims.empty();
    for (const auto& subAnim : subAnims) {
        subAnim->update();
        if (!sync) break;
    }
    std::erase_if(subAnims, [](const auto& subAnim) { return subAnim->isEnd(); });
    hasEnded = sync ? subAnims.empty() : wasEmpty;
    if (hasEnded && callBack) callBack();
}

} // namespace gamelayer::client
