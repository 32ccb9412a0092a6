#pragma once

#include <functional>
#include <string>

namespace gamelayer::client {

class ClientGame;
struct ProcessState;

/// Checks a purchase before it is sent to the server. Its icons and its switch outlive the game.
class PayHelper {
public:
    explicit PayHelper(ClientGame& clientGame);

    /// Tells the callback at once whether the player can pay. If he cannot, the lack-of-money dialog is open by then.
    void checkMoney(int type, double price, const std::function<void(bool canPay)>& callback);

    /// Empty for a coin without an icon.
    std::string getMoneyIcon(int type) const;
    void registerMoneyIcon(int type, std::string icon);

    /// From now on a lack of money leads to neither recharge nor shop. Nothing undoes this.
    void disableRecharge();
    bool isEnableRecharge() const;

private:
    void showLackOfMoney(int type, double missing);
    void goGetMore(int type);

    ClientGame& game;
    ProcessState& state;
};

} // namespace gamelayer::client
