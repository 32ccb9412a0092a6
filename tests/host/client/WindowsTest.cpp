#include "standin/Scheduler.h"
#include "standin/client/gui/Windows.h"
#include "support/Matchers.h"

namespace gamelayer::host::client {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct WindowToolkit : ::testing::Test {
    standin::Scheduler clock;
    standin::Trace trace{clock};
    standin::client::Windows windows{{trace, "client"}};
    GUIWindowManager& manager = windows.windowManager();

    // Creation alone gives no place in the tree, so the window is added to its parent here.
    Window add(WidgetKind kind, std::string_view name, const Window& parent) {
        const Window window = manager.CreateGUIWindow(kind, name);
        parent->AddChildWindow(window);
        return window;
    }
};

TEST_F(WindowToolkit, HandlesOfTheWrongKindOrOfADestroyedWindowDoNothing) {
    const Window panel = add(GUIType::Layout, "Panel", manager.GetRootWindow());
    const Window child = add(GUIType::List, "Rows", panel);
    EXPECT_FALSE(child.as<Button>());
    EXPECT_FALSE(child.as<ListHorizontal>());
    const AnyList list = child.as<List>();
    list->SetInterval(4);
    EXPECT_EQ(list->GetInterval(), 4);
    EXPECT_EQ(list->GetParent(), panel);

    manager.DestroyGUIWindow(panel);

    EXPECT_FALSE(list);
    // A call through a dead handle is dropped, and the getters give 0 or false, not the old 4.
    list->SetInterval(5);
    EXPECT_EQ(list->GetInterval(), 0);
    EXPECT_FALSE(list->IsVisible());
    EXPECT_FALSE(manager.GetGUIWindow("Rows"));
}

TEST_F(WindowToolkit, TheNewestWindowOfANameIsFound) {
    const Window first = manager.CreateGUIWindow(GUIType::Layout, "Twin");
    const Window second = manager.CreateGUIWindow(GUIType::Layout, "Twin");
    EXPECT_EQ(manager.GetGUIWindow("Twin"), second);
    // The newer window gives up the name, so the lookup falls back to the older one.
    second->Rename("Other");
    EXPECT_EQ(manager.GetGUIWindow("Twin"), first);
    EXPECT_EQ(manager.GetGUIWindow("Other"), second);
}

TEST_F(WindowToolkit, WindowsMeasureAgainstTheirParentOrTheScreen) {
    windows.setScreenSize({1000, 500});
    const Window outer = manager.CreateGUIWindow(GUIType::Layout, "Outer");
    // Each pair is a share of the parent plus pixels: x 100, y 50, width 500, height 500 - 100 =
    // 400.
    outer->SetArea({0, 100}, {0.1, 0}, {0.5, 0}, {1, -100});
    const Window inner = add(GUIType::StaticText, "Inner", outer);
    inner->SetArea({0, -10}, {}, {0.2, 0}, {0, 40});
    inner->SetHorizontalAlignment(HorizontalAlignment::Right);
    inner->SetVerticalAlignment(VerticalAlignment::Center);

    // The right edge is 600 - 10 = 590, and 20% of 500 makes the left 490. Centred in 50 to 450, a
    // height of 40 starts at 230.
    EXPECT_EQ(inner->GetUnclippedOuterRect(), (Rect{490, 230, 590, 270}));
    EXPECT_EQ(inner->GetTextExtent("a常"), 2 * standin::client::Node::characterWidth);
}

TEST_F(WindowToolkit, OnlyAShownEnabledTouchableWindowCanBeTapped) {
    const Window panel = manager.CreateGUIWindow(GUIType::Layout, "Panel");
    const Window button = add(GUIType::Button, "Go", panel);
    std::vector<int> calls;
    button->registerEvent(GUIEvent::ButtonClick, [&] { calls.push_back(1); });
    button->registerEvent(GUIEvent::ButtonClick, [&] {
        // Destroys the button in the middle of its own click; the handler must still be able to
        // finish.
        manager.DestroyGUIWindow(panel);
        calls.push_back(2);
    });
    // The panel does not hang under the root yet, so nothing in it can be tapped.
    EXPECT_FALSE(windows.tap("Go"));
    manager.GetRootWindow()->AddChildWindow(panel);
    for (const auto& [window, allow] : {std::pair{panel, &Widget::SetVisible}, std::pair{button, &Widget::SetEnabled},
                                        std::pair{button, &Widget::SetTouchable}}) {
        (*window.lock().*allow)(false);
        EXPECT_FALSE(windows.tap("Go"));
        (*window.lock().*allow)(true);
    }

    EXPECT_TRUE(windows.tap("Go"));

    EXPECT_THAT(calls, ElementsAre(1, 2));
    // An unknown name is an error that lists the windows there are, not a plain false.
    EXPECT_THAT(test::errorOf([&] { windows.tap("Go"); }), HasSubstr("\n  MiniMap (Layout)\n"));
}

} // namespace
} // namespace gamelayer::host::client
