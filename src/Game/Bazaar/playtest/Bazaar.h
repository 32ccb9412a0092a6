#pragma once

#include <string_view>
#include <vector>

#include "Game/Bazaar/playtest/Belongings.h"
#include "engine_base/payload/Processors.h"
#include "engine_base/value/Field.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::g9000 {

/// The test mode: it does all that no arena does. It keeps documents, sells goods, hands out what the activities give,
/// and settles round after round before it closes. It is played, and never shipped.
class Bazaar {
public:
    Bazaar(server::Room& modeRoom, const Field& config);
    Bazaar(const Bazaar&) = delete;
    Bazaar& operator=(const Bazaar&) = delete;

    std::string_view phase() const { return round <= rounds ? "Open" : "Closed"; }

private:
    struct Goods {
        int id = 0;
        int coinId = 0;
        double price = 0;
        bool waitsForSave = false;

        static Goods read(const Field& entry);
    };

    void listenToHost();
    void listenToActivities();
    void onRequest(std::string_view key, PayloadForm form, void (Bazaar::*handle)(Trader&, Payload&));

    void onTick(host::Ticks ticks);
    void settleRound();
    void close();
    void onDie(Trader& trader);

    void buy(Trader& trader, Payload& request);
    bool deliver(Trader& trader, const Goods& bought);
    void work(Trader& trader, Payload& request);
    void rearrange(Object& document);
    void travel(Trader& trader, Payload& request);

    server::Room& room;
    const playtest::Witness& witness;
    const int rounds;
    const int roundTime;
    const std::vector<Goods> goods;
    server::Players<Trader> traders;
    Belongings belongings;
    server::GameTimeTask task;
    int round = 1;
    int receipts = 0;
};

} // namespace gamelayer::g9000
