#include "core/Keys.h"
#include "engine/storage/SettingsStore.h"
#include "support/Monkey.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

using Values = SettingsStore::Values;
using Value = SettingsStore::Value;

class EveryGame : public testing::TestWithParam<Tour> {};

void storeAll(const Values& values) {
    for (const auto& [key, value] : values)
        settings().set(key, value);
}

/// The store of a player in the middle of the game, with the settings that such a player may never have touched.
Values storeInMidPlay(const Tour& tour) {
    Player player;
    tour.open(player);
    tour.play(player, 8);
    player.pressBack();
    Values values = settings().getValues();
    values.insert({{"typeBallNew", 1.0},
                   {"scaleBall", 0.8},
                   {"brightBall", 0.9},
                   {"numUndo", 3.0},
                   {"numWin", 1.0},
                   {"numLose", 1.0},
                   {"numTicketNew", 2.0},
                   {"top0", 4.0},
                   {"namePlayer", "Ann"}});
    return values;
}

/// Huge, negative, of the wrong type and cut short.
std::vector<Value> damagedForms(const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return {2147483647.0, -2147483648.0, "7"};
    const auto everyNumberAs = [text](const std::string& number) {
        std::string list = number;
        for (const char letter : *text)
            if (letter == ',')
                list += "," + number;
        return list;
    };
    return {everyNumberAs("2147483647"), everyNumberAs("-7"), 7.0, text->substr(0, text->size() / 2)};
}

TEST_P(EveryGame, StandsUpToTheMonkey) {
    Monkey monkey(GetParam(), 1);
    EXPECT_NO_THROW(monkey.run(20'000));
}

TEST_P(EveryGame, PlaysOnWithAnyOneKeyDamaged) {
    const Tour& tour = GetParam();
    const auto playsOn = [&tour](const Values& values) {
        Player player({.prepare = [&values] { storeAll(values); }});
        tour.open(player);
        return tour.playsOn(player);
    };

    const Values sound = storeInMidPlay(tour);
    for (const auto& [key, value] : sound) {
        Values damaged = sound;
        for (const Value& form : damagedForms(value)) {
            damaged[key] = form;
            EXPECT_TRUE(playsOn(damaged)) << key << " = " << testing::PrintToString(form);
        }
        damaged.erase(key);
        EXPECT_TRUE(playsOn(damaged)) << "without " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGame, testing::ValuesIn(allTours()),
                         [](const auto& game) { return game.param.name; });

} // namespace
