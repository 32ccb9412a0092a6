/*
 * Tests widgets, which are copies of a layout file, and the grid and list views that hold them. A
 * view works in one of two modes: widgets are added to it directly, or an adapter owns the data
 * and the view binds a small pool of cells to the part in sight. The tests change data or scroll,
 * then read the numbers on the visible labels. Others check that timers, taps and data callbacks
 * end with their widget, and how windows are named and found.
 */
#include <numeric>

#include "engine_client/ui/GuiTest.h"
#include "engine_client/ui/IGUIGridView.h"
#include "engine_client/ui/IGUIListView.h"
#include "engine_client/ui/adapter/IDataAdapter.h"

namespace gamelayer::client {
namespace {

using namespace testing;

// The using lines make members of the base public so that the tests can call them from outside.
// The adapter calls onDataChanged with a cell's new number when it binds the cell.
class Cell : public IGUIWindow {
public:
    using IGUIWindow::after;
    using IGUIWindow::every;
    using IGUIWindow::IGUIWindow;
    using IGUIWindow::makeChild;
    using IGUIWindow::onTap;
    using IGUIWindow::whileAlive;

    void onDataChanged(int number) const { label()->SetText(std::to_string(number)); }
    StaticText label() const { return getChildWindowByName<StaticText>("Cell-Label"); }
};

struct Numbers : IDataAdapter<int, Cell> {
    // A test can change the file to make the creation of cells fail.
    std::string file = "Cell.json";
    std::string getJsonName() const override { return file; }
};

std::vector<int> range(int first, int last) {
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

class Widgets : public GuiTest {
protected:
    Widgets() {
        windows.addLayout("Cell.json", R"({"name": "Cell", "kind": "Layout",
            "children": [{"name": "Cell-Label", "kind": "StaticText"}]})");
        box->SetArea({}, {}, pixels(300), pixels(400));
    }

    std::shared_ptr<Cell> cell() { return makeWidget<Cell>(game, "Cell.json"); }

    /// Five cells of 40 pixels in a row, 10 pixels between rows: a pool of 60.
    std::unique_ptr<IGUIGridView> grid(int count) {
        auto view = std::make_unique<IGUIGridView>(game, "View", box);
        view->setConfig(0, 10, 5);
        adapter->setItemSize(50, 40);
        view->setAdapter(adapter);
        adapter->setData(range(1, count));
        return view;
    }

    /// A pool of 5.
    std::unique_ptr<IGUIListView> row(int count) {
        auto view = std::make_unique<IGUIListView>(game, "View", box, AnyList{}, Orientation::Horizontal);
        adapter->setItemSize(100, 40);
        view->setAdapter(adapter);
        adapter->setData(range(1, count));
        return view;
    }

    // Reads the labels in the order of the host's windows, which need not be the order in which
    // the view lists its items.
    std::vector<int> shown() const {
        std::vector<int> found;
        for (const std::string& text : windows.shownTexts("View")) found.push_back(std::stoi(text));
        return found;
    }

    ClientGame& game = startGame();
    Window box = game.guiManager().getWindowByName("MiniMap");
    std::shared_ptr<Numbers> adapter = std::make_shared<Numbers>();
};

TEST_F(Widgets, CopiesHaveTheirOwnWindowsAndIdsGoOnInTheNextGame) {
    const auto first = cell(), second = cell();
    EXPECT_EQ(first->label()->GetName(), "Cell-Label-1");
    EXPECT_EQ(second->getChildWindow<StaticText>(0), second->label());
    EXPECT_EQ(second->getRoot()->GetName(), "Cell-2");

    // A widget without its file is not loaded, and calls on it must do nothing. It uses up no
    // number either: the next copy below is 3.
    const auto missing = makeWidget<Cell>(game, "Gone.json");
    missing->setVisible(true);
    missing->destroy();
    EXPECT_THAT(rig.logLines(), Contains("Can't find window json [Gone.json]"));

    rig.destroyGame();
    ClientGame& next = startGame();
    // The counter for the suffixes goes on across games and window names. A widget bound to an
    // existing window gives that window a suffix as well.
    EXPECT_EQ(makeWidget<Cell>(next, next.guiManager().getWindowByName("MiniMap"))->getRoot()->GetName(), "MiniMap-3");
}

TEST_F(Widgets, AWindowIsFoundByNameOnlyAsItsOwnKind) {
    const GUIManager& gui = game.guiManager();
    const ItemSlot slot = gui.getWindowByName<ItemSlot>("Main-ItemSlot2");
    ASSERT_TRUE(slot);
    slot->setSlotStyle(3);
    EXPECT_EQ(windows["Main-ItemSlot2"].slotStyle, 3);
    // The window exists but is of another kind, so the typed search comes back empty, just as for
    // an unknown name.
    EXPECT_FALSE(gui.getWindowByName<ItemSlot>("MiniMap"));
    EXPECT_FALSE(gui.getWindowByName<ItemSlot>("Main-NoSuchSlot"));
}

TEST_F(Widgets, NothingOfADestroyedOrDroppedWidgetRuns) {
    const auto destroyed = cell(), survivor = cell();
    auto dropped = cell();
    // The child belongs to the widget that is destroyed. The test keeps its own pointer to it, so
    // it is silenced by its parent's end and not by being freed.
    const auto child = destroyed->makeChild<Cell>("Cell.json");
    rig.runFrames();
    const auto timersBefore = game.timer().getTaskList().size();
    int calls = 0, survivorCalls = 0;
    const auto count = [&] { ++calls; };
    for (const auto& widget : {destroyed, dropped, child}) {
        // Hanging the roots in the box makes their labels tappable. The survivor is not added, so
        // three labels are expected below.
        box->AddChildWindow(widget->getRoot());
        widget->every(1s, count);
        widget->after(1s, count);
        widget->onTap(widget->label(), count);
        widget->registerDataCallBack("Key", [&](Payload&) { ++calls; });
    }
    // The end callback is wrapped by whileAlive, and addTimer ties the timer to the widget, so
    // neither part may run after destroy().
    destroyed->addTimer(game.timer().scheduleTimerWithEnd(count, destroyed->whileAlive(count), 1s));
    survivor->addTimer(game.timer().schedule([&] { ++survivorCalls; }, 1s));
    rig.runFrames();

    destroyed->destroy();
    // This was the last pointer to the widget, so its destructor has to do the same clean-up as
    // destroy().
    dropped.reset();

    rig.run(3s);
    rig.receive("Key");
    // The windows still hang in the box after their widgets are gone, so the taps hit real windows
    // and must find no handler.
    ASSERT_THAT(windows.shownCopies("Cell-Label"), SizeIs(3));
    for (const std::string& label : windows.shownCopies("Cell-Label")) windows.tap(label);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(survivorCalls, 1);
    // The timers of the dead widgets are removed, and the survivor's single timer has run out, so
    // the count is back where it was.
    EXPECT_THAT(game.timer().getTaskList(), SizeIs(timersBefore));
}

TEST_F(Widgets, ATapMayRemoveItsOwnWidgetOrFail) {
    IGUIListView view{game, "View", box};
    view.addItem(cell());
    Cell& only = *view.getItems<Cell>().front();
    only.onTap(only.label(), [&] {
        // The view holds the only lasting pointer to the cell. Its name is read after the removal,
        // so the widget must be kept alive until its tap handler has returned.
        view.removeItem(only);
        throw std::runtime_error(only.getName());
    });

    windows.tap("Cell-Label-1");

    EXPECT_FALSE(windows.exists("Cell-1"));
    EXPECT_THAT(rig.takeFailures(), ElementsAre("WindowClick: Cell.json"));
}

TEST_F(Widgets, ItemModeKeepsTheHostViewInStep) {
    IGUIGridView view{game, "View", box};
    const auto a = cell(), b = cell(), c = cell();
    int number = 0;
    for (const auto& widget : {a, b, c}) widget->onDataChanged(++number);
    view.addItem(a);
    view.addItem(b);
    view.addItemByIndex(c, 0);
    EXPECT_THAT(shown(), ElementsAre(3, 1, 2));
    // Inserting c at index 0 changes the order of the windows, while the view's own list keeps the
    // order of adding.
    EXPECT_THAT(view.getItems<Cell>(), ElementsAre(a, b, c));
    EXPECT_EQ(view.getItem<Cell>([](const Cell& item) { return item.label()->GetText() == "2"; }), b);

    EXPECT_TRUE(view.removeItem(*a));
    EXPECT_FALSE(view.removeItem(*a));
    // With false the widget is only taken out of the view and stays loaded. It still ends with the
    // view, as the checks after destroy() show.
    EXPECT_TRUE(view.removeItem(*b, false));
    view.addItem(game.guiManager().createGUIWindow<Layout>("Plain"));
    EXPECT_THAT(shown(), ElementsAre(3));
    EXPECT_EQ(view.getItemCount(), 2);
    EXPECT_TRUE(b->isLoad() && windows.isShown("Plain"));

    view.destroy();
    EXPECT_FALSE(b->isLoad() || c->isLoad() || windows.exists("Plain") || windows.exists("View"));
    // A destroyed view refuses the new cell, and the refused cell's window does not remain.
    EXPECT_FALSE(view.addItem(cell()));
    EXPECT_FALSE(windows.exists("Cell-4"));
    EXPECT_EQ(view.getRowSize(), 1);
}

TEST_F(Widgets, OnlyTheAdapterChangesAViewInAdapterMode) {
    const auto view = grid(23);
    EXPECT_FALSE(view->addItem(cell()));
    EXPECT_FALSE(view->removeItem(*view->getItems().front()));
    EXPECT_THAT(
        rig.logLines(),
        IsSupersetOf(
            {"[Error] Currently using the adapter mode, you need to add item, please use the adapter to add.",
             "[Error] Currently using the adapter mode, you need to remove item, please use the adapter to remove."}));
    // 23 cells fill 5 rows of 50 pixels, 250 in all, which fits into 400, so scrolling changes
    // nothing.
    windows.scroll("View", -500);
    EXPECT_EQ(shown(), range(1, 23));

    // Unlike adding or removing one item, clearing is allowed in adapter mode.
    view->clearItems();
    EXPECT_EQ(view->getItemCount() + windows["View"].GetChildCount(), 0);
}

TEST_F(Widgets, ScrollingRebindsThePoolAndAFlingStillReachesTheEnd) {
    const auto view = grid(203);
    const auto windowCount = windows.windowCount();
    const struct {
        double offset;
        int first, last;
        double listOffset;
    } steps[] = {{-50, 1, 60, 0},          {-130, 11, 70, 100},     {-100, 6, 65, 50},
                 {-1e300, 146, 203, 1450}, {-1450, 141, 200, 1400}, {30, 1, 60, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.offset);
        windows.scroll("View", step.offset);
        EXPECT_EQ(shown(), range(step.first, step.last));
        EXPECT_EQ(windows["View"].virtualListOffset, step.listOffset);
    }
    // Scrolling only gives the pool's cells new data and creates no windows.
    EXPECT_EQ(windows.windowCount(), windowCount);

    windows.scroll("View", -1000);
    adapter->setData(range(7, 9));
    // New data also puts the view back to the start, or the three cells would lie out of sight.
    EXPECT_THAT(shown(), ElementsAre(7, 8, 9));
    EXPECT_EQ(windows["View"].scrollOffset, 0);
}

TEST_F(Widgets, ChangesOfTheDataShowAtTheScrolledPlace) {
    const auto view = row(9);
    EXPECT_EQ(shown(), range(1, 5));
    // An offset beyond the end stops at the last full pool: 9 items less 5 cells leave 4 items
    // before the first one shown.
    adapter->setScrollOffset(-5000);
    EXPECT_EQ(shown(), range(5, 9));

    adapter->removeItem(9);
    EXPECT_EQ(shown(), range(5, 8));
    adapter->addItem(-1, 0);
    // The pool still starts after 4 items, so an insertion at the front moves each number on by
    // one cell.
    EXPECT_EQ(shown(), range(4, 8));
    // Positions count from 1: position 7 puts 20 behind six items, between 5 and 6.
    adapter->addItems({20, 21}, 7);
    EXPECT_THAT(shown(), ElementsAre(4, 5, 20, 21, 6));

    adapter->addItem(30, 99);
    adapter->removeItem(77);
    // Position 0 names no item and removes nothing, and neither does the unknown value 77. The
    // position 99 above is cut to the end of the data.
    adapter->removePosition(0);
    EXPECT_THAT(adapter->getData(), ElementsAre(-1, 1, 2, 3, 4, 5, 20, 21, 6, 7, 8, 30));
    EXPECT_EQ(adapter->getItemPosition([](int number) { return number > 9; }), 7);
}

TEST_F(Widgets, AnAdapterThatCannotShowAnythingGivesUp) {
    auto view = row(0);
    adapter->file = "Gone.json";
    adapter->setData(range(1, 9));
    EXPECT_EQ(view->getChildCount(), 0);

    adapter->file = "Cell.json";
    // A cell size of 0 would allow no count of the cells that fit, so none are made.
    adapter->setItemSize(0, 0);
    adapter->setData(range(1, 9));
    EXPECT_EQ(view->getChildCount(), 0);

    adapter->setItemSize(100, 40);
    view->destroy();
    adapter->setData(range(1, 9));
    EXPECT_EQ(view->getChildCount(), 0);

    view.reset();
    // The adapter does not keep its view alive, and reports false once there is none to notify.
    EXPECT_FALSE(adapter->notifyDataChange());
}

} // namespace
} // namespace gamelayer::client
