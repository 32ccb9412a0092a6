#include "engine_client/activity/window/UICommonActivityLayout.h"

#include <algorithm>

#include "engine_base/define/MoneyType.h"
#include "engine_client/activity/lottery/GUILuckyLotteryPanel.h"
#include "engine_client/activity/lottery/GUIMustLotteryPanel.h"
#include "engine_client/activity/window/GUICommonActivityTab.h"
#include "engine_client/activity/window/UICommonActivityTextDialog.h"
#include "engine_client/data/PlayerWallet.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/util/ClientHelper.h"

namespace gamelayer::client {
namespace {

constexpr Vector2 contentProportions{1124, 612};
constexpr double tabSpace = 4;
constexpr double tipPadding = 50;

} // namespace

void UICommonActivityLayout::onLoad() {
    fitContent();
    for (const char* control : {"Back-Close", "Close"})
        onTap(getChildWindow(childName(control)), [this] { hide(true); });
    getChildWindow(childName("Title"))->SetText(game.lang().getString("common.activity.title"));
    onTap(getChildWindow(childName("Lumet-Icon")),
          [this] { game.clientHelper().onRecharge(ClientHelper::diamondRecharge); });

    stLumet = getChildWindow<StaticText>(childName("Lumet-Value"));
    llPanels = getChildWindow<Layout>(childName("Panels"));
    llTip = getChildWindow<Layout>(childName("Tip"));
    stTip = getChildWindow<StaticText>(childName("Tip-Text"));
    llTip->SetVisible(false);
    lvTabs = std::make_unique<IGUIListView>(game, childName("Tabs-List"), getChildWindow(childName("Tabs")));
    lvTabs->setItemSpace(tabSpace);
}

void UICommonActivityLayout::fitContent() const {
    const Window content = getChildWindow(childName("Content"));
    const double width = content->GetPixelSize().y / contentProportions.y * contentProportions.x;
    content->SetWidth(pixels(std::min(width, root->GetPixelSize().x)));
}

void UICommonActivityLayout::addActivity(const std::shared_ptr<RunningActivity>& activity) {
    if (!isLoad()) return;
    entryButton->show();

    const Activity& row = activity->config;
    const auto select = [this, &row] {
        services.reports.reportClickTab(row.type, row.id);
        showActivity(row.id);
    };
    lvTabs->addItem(makeChild<GUICommonActivityTab>(row.tabUIJson, row, *entryButton, select));

    if (const Panel panel = makePanel(activity); panel->isLoad()) {
        llPanels->AddChildWindow(panel->getRoot());
        panels[row.id] = panel;
    }
    if (lvTabs->getItemCount() == 1) trySelectFirst();
}

UICommonActivityLayout::Panel UICommonActivityLayout::makePanel(const std::shared_ptr<RunningActivity>& activity) {
    const std::string& file = activity->config.panelUIJson;
    switch (activity->config.type) {
        case CommonActivityType::MustLottery: return makeChild<GUIMustLotteryPanel>(file, services, *this, activity);
        case CommonActivityType::LuckyLottery: return makeChild<GUILuckyLotteryPanel>(file, services, *this, activity);
        default: return makeChild<GUICommonActivityPanel>(file, services, *this, activity);
    }
}

void UICommonActivityLayout::refreshActivity(int activityId) {
    if (const auto found = panels.find(activityId); found != panels.end()) found->second->refresh();
}

void UICommonActivityLayout::removeActivity(int activityId) {
    const std::vector<Tab> all = tabs();
    const auto tab = std::ranges::find(all, activityId, &GUICommonActivityTab::getActivityId);
    if (tab == all.end()) return;

    const bool wasSelected = (*tab)->isSelected();
    lvTabs->removeItem(**tab);
    if (const auto panel = panels.extract(activityId)) panel.mapped()->destroyWithWindow();
    if (wasSelected) {
        trySelectFirst();
        services.popups.showEndNotice();
    }
    if (lvTabs->getItemCount() == 0) closeAll();
}

void UICommonActivityLayout::closeAll() {
    game.guiManager().removeShowQueue(*this);
    entryButton->hide();
    hide(true);
    services.popups.textDialog().hide();
}

void UICommonActivityLayout::trySelectFirst() {
    if (const std::vector<Tab> all = tabs(); !all.empty()) showActivity(all.front()->getActivityId());
}

void UICommonActivityLayout::showActivity(int activityId) {
    for (const Tab& tab : tabs()) tab->setSelected(tab->getActivityId() == activityId);
    for (const auto& [id, panel] : panels) panel->setVisible(id == activityId);
    if (const auto found = panels.find(activityId); found != panels.end()) found->second->onShow();
}

void UICommonActivityLayout::checkRedPoint(std::optional<int> activityId) {
    // Deferred, since a panel asks while it is being made, before it is among the panels.
    nextFrame([this, activityId] { lightTabs(activityId); });
    if (!isShow()) entryButton->checkTabsRedPoint();
}

void UICommonActivityLayout::lightTabs(std::optional<int> activityId) const {
    for (const Tab& tab : tabs()) {
        const auto panel = panels.find(tab->getActivityId());
        if (panel == panels.end() || (activityId && activityId != panel->first)) continue;
        const bool isInView = isShow() && tab->isSelected();
        if (!isInView && panel->second->isNeedRedPoint()) tab->setRedPoint(true);
    }
}

bool UICommonActivityLayout::isHaveRedPoint() const {
    return std::ranges::any_of(tabs(), &GUICommonActivityTab::isHaveRedPoint);
}

void UICommonActivityLayout::showTip(std::string_view key, Millis duration) {
    const std::string text = game.lang().getString(key);
    stTip->SetText(text);
    llTip->SetWidth(pixels(stTip->GetTextExtent(text) + tipPadding));
    llTip->SetVisible(true);
    game.timer().cancel(tipTimer);
    tipTimer = after(duration, [this] { llTip->SetVisible(false); });
}

void UICommonActivityLayout::hide(bool force) {
    if (!force) return;
    game.gameEvents().CommonActivityLayoutHideEvent.invoke();
    IGUILayout::hide(force);
}

void UICommonActivityLayout::onTick(Millis /*frameTime*/) {
    stLumet->SetText(toText(game.playerWallet().getMoneyByCoinId(MoneyType::Diamonds)));
    for (const auto& [id, panel] : panels) {
        if (panel->isShow()) panel->onTick();
    }
}

std::vector<UICommonActivityLayout::Tab> UICommonActivityLayout::tabs() const {
    return lvTabs ? lvTabs->getItems<GUICommonActivityTab>() : std::vector<Tab>{};
}

} // namespace gamelayer::client
