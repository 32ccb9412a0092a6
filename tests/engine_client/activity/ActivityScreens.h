#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Errors.h"
#include "standin/client/gui/Windows.h"

namespace gamelayer::client {

/// The activity screens as a player sees them. Widgets go by the names that their layout files give them.
class ActivityScreens {
public:
    explicit ActivityScreens(standin::client::Windows& toolkit) : windows(toolkit) {}

    /// A shown window: of a screen, or of the shown copies of a widget the one at that place.
    standin::client::Node& operator()(std::string_view name, std::size_t index = 0) const {
        const std::vector<std::string> shown = find(name);
        if (index >= shown.size()) throw UsageError(std::string{name} + " is not shown in:\n" + windows.dump());
        return windows[shown[index]];
    }
    std::size_t count(std::string_view name) const { return find(name).size(); }
    bool shows(std::string_view name) const { return count(name) > 0; }
    bool tap(std::string_view name, std::size_t index = 0) const { return windows.tap((*this)(name, index).name); }
    /// The shown texts from that window down.
    std::vector<std::string> texts(std::string_view name, std::size_t index = 0) const {
        return windows.shownTexts((*this)(name, index).name);
    }

    /// The pictures of the shown reward cells, each without its image set.
    std::vector<std::string> rewards() const { return images("CommonActivityRewardItem-Icon"); }
    std::vector<std::string> chests() const { return images("CommonActivityChest-Image"); }
    /// For each cell of the sure-win board: "x" if deleted, "w" if won, "*" if only lit, and else ".".
    std::string board() const {
        std::string marks;
        for (const std::string& cell : windows.shownCopies("MustLotteryItem")) {
            const std::string id = cell.substr(cell.rfind('-'));
            if (windows.isShown("MustLotteryItem-Mask" + id)) {
                marks += windows["MustLotteryItem-Mask-Icon" + id].image.ends_with("remove") ? 'x' : 'w';
            } else {
                marks += windows.isShown("MustLotteryItem-Effect" + id) ? '*' : '.';
            }
        }
        return marks;
    }

    /// Taps the box of the board's cell at that place, from 1.
    bool choose(std::size_t place) const {
        const std::string& cell = (*this)("MustLotteryItem", place - 1).name;
        return windows.tap("MustLotteryItem-Selected-Click" + cell.substr(cell.rfind('-')));
    }

private:
    std::vector<std::string> find(std::string_view name) const {
        return windows.isShown(name) ? std::vector{std::string{name}} : windows.shownCopies(name);
    }
    std::vector<std::string> images(std::string_view name) const {
        std::vector<std::string> found;
        for (const std::string& copy : windows.shownCopies(name)) {
            const std::string& image = windows[copy].image;
            found.push_back(image.substr(image.rfind(':') + 1));
        }
        return found;
    }

    standin::client::Windows& windows;
};

} // namespace gamelayer::client
