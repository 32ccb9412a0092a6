/*
 * Binds the tool bar's windows and fills them from "HallInfo". `onLoad` finds the windows before
 * it registers the callback, because `onHallInfo` uses their pointers without a test.
 */
#include "Game/Template/client/ui/layout/GUIToolBar.h"

#include <cmath>

#include "engine_base/util/NumberUtil.h"

namespace gamelayer::g11037::plugin {

using namespace client;

void UIToolBar::onLoad() {
    stLevel = getChildWindow<StaticText>("CrennakHallToolBar-LvTxt");
    stExp = getChildWindow<StaticText>("CrennakHallToolBar-LvExp");
    pbExp = getChildWindow<ProgressBar>("CrennakHallToolBar-LVProgressBar");
    stKey = getChildWindow<StaticText>("CrennakHallToolBar-KeyTxt");
    stRank = getChildWindow<StaticText>("CrennakHallToolBar-RankTxt");
    siRank = getChildWindow<StaticImage>("CrennakHallToolBar-RankImg");
    stHonor = getChildWindow<StaticText>("CrennakHallToolBar-HonorTxt");
    registerDataCallBack(
        "HallInfo", [this](Payload& payload) { onHallInfo(payload.builder()); }, PayloadForm::KeyValue);
}

void UIToolBar::onHallInfo(const DataBuilder& info) const {
    // A number that is missing or unreadable counts as 0.
    const auto number = [&](std::string_view key) { return info.getNumberParam(key).value_or(0); };
    const double curExp = number("curExp"), maxExp = number("maxExp");
    const bool isMax = info.getBoolParam("isMax");
    // Requiring a positive `maxExp` also keeps the division below from dividing by zero.
    const bool isRising = !isMax && maxExp > 0;

    stLevel->SetText(toText(number("level")));
    // With neither a maximum nor a range there is nothing to show, so the text is hidden. 30 of
    // 120 shows "30/120" and a bar of 0.25; at the maximum the bar is 0.
    stExp->SetVisible(isMax || isRising);
    if (isMax) stExp->SetText("MAX");
    if (isRising) stExp->SetText(toText(std::trunc(curExp)) + '/' + toText(std::trunc(maxExp)));
    pbExp->SetProgress(isRising ? curExp / maxExp : 0);
    stKey->SetText(toText(number("key")));
}

} // namespace gamelayer::g11037::plugin
