#include "core/Keys.h"
#include "engine/storage/SettingsStore.h"
#include "support/FileSizeLimit.h"
#include "support/Monkey.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kavrin;

namespace {

namespace fs = std::filesystem;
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

TEST_P(EveryGame, WritesOnlyTheFileThatItReadAndNothingPastALimitOnTheSizeOfFiles) {
    const Tour& tour = GetParam();
    Player player;
    settings().waitForDisk();
    const TempFolder elsewhere;
    const TempFolder& data = player.getDataFolder();
    const std::string read = elsewhere.write("read.json", data.read("settings.json"));
    const std::string other = elsewhere.write("other.json", R"({"highscore": 999})");
    const auto linkTo = [&data](const std::string& file) {
        fs::remove(data.pathOf("settings.json"));
        fs::create_symlink(file, data.pathOf("settings.json"));
    };
    linkTo(read);
    player.restart();
    tour.open(player);

    // Pointed elsewhere while the game plays, the link leads none of its writes there.
    linkTo(other);
    const std::string before = elsewhere.read("read.json");
    // The battle keeps no save, and writes only at the end of a race.
    constexpr int kMostMoves = 400;
    for (int move = 0; move < kMostMoves && elsewhere.read("read.json") == before; ++move) {
        tour.play(player);
        settings().waitForDisk();
    }
    EXPECT_NE(elsewhere.read("read.json"), before);
    EXPECT_EQ(elsewhere.read("other.json"), R"({"highscore": 999})");
    EXPECT_EQ(fs::read_symlink(data.pathOf("settings.json")), other);

    // Under a limit that the file is past, the game plays on, and the file stays as it was.
    player.restart();
    tour.open(player);
    settings().waitForDisk();
    const auto files = elsewhere.list();
    {
        const FileSizeLimit limit;
        EXPECT_TRUE(tour.playsOn(player));
        tour.play(player, 6);
        settings().waitForDisk();
    }
    EXPECT_EQ(elsewhere.list(), files);
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGame, testing::ValuesIn(allTours()),
                         [](const auto& game) { return game.param.name; });

} // namespace
