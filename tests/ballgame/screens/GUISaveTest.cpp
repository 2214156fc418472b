/*
 * Tests the slots in which a player keeps games, on a screen opened over a running game in the
 * classic or the old look. A slot holds a score and a board under keys with its number, and
 * deleting it sets the score to -1. Slots that a test needs filled are written to the store before
 * the launch; saving, loading and deleting then go through the buttons. The last test makes the
 * settings file unreadable or limits its size, and expects each failure to be told to the player.
 */
#include "ballgame/screens/GUISave.h"

#include "ballgame/screens/BallScreenFixture.h"
#include "core/Localization.h"
#include "engine/base/WallClock.h"
#include "support/FileSizeLimit.h"
#include "support/UnreadableFile.h"

#include <ctime>

namespace kavrin {
namespace {

// The buttons of one kind have consecutive ids, one for each slot.
int slotButton(GUISave::Button kind, int slot) {
    return static_cast<int>(kind) + slot;
}

class SaveSlotScreen : public BallScreenFixture {
protected:
    SaveSlotScreen() : BallScreenFixture(kClassicMode) {}

    void openSlots() {
        player.tapPicture("btnSave.png");
        ASSERT_TRUE(player.isOnTop<GUISave>());
    }

    static bool offers(int slot) {
        return gui<GUISave>().getButton(slotButton(GUISave::Button::Save, slot))->getVisible();
    }

    static void fillSlot(int slot, const std::vector<int>& codes, int score) {
        store(keys::arrayScoreSave(slot), score);
        store(keys::arrayDataSave(slot), joinInts(codes));
    }
};

TEST_F(SaveSlotScreen, SavesIntoTheFirstEmptySlotOnceAndDeletes) {
    open();
    openSlots();
    EXPECT_TRUE(player.showsText(localizedString("NO_SAVE_GAME")));

    resume(sketchBoard({"1-c"}), 42, [] { fillSlot(0, sketchBoard({"7"}), 9); });
    std::tm noon{};
    // tm_year counts from 1900 and tm_mon stays 0 for January, so the slot is labelled 5/1/2025,
    // with the day before the month.
    noon.tm_year = 125;
    noon.tm_mday = 5;
    noon.tm_hour = 12;
    wallClock().setVirtual(static_cast<double>(std::mktime(&noon)));
    openSlots();
    EXPECT_TRUE(player.showsText(localizedString("SAVE_GAME")));
    // Slot 0 is taken, and of the empty slots only the first can be saved into.
    EXPECT_TRUE(!offers(0) && offers(1) && !offers(2));
    player.tapButton(slotButton(GUISave::Button::Save, 1));
    EXPECT_EQ(load(keys::arrayDataSave(1)), joinInts(sketchBoard({"1-c"})));

    player.pressBack();
    openSlots();
    EXPECT_TRUE(player.showsText("Score: 42 (5/1/2025)"));
    EXPECT_TRUE(player.showsText(localizedString("SELECT_GAME")));
    // This game is already in slot 1, so the next empty slot is not offered for it.
    EXPECT_FALSE(offers(2));

    player.tapButton(slotButton(GUISave::Button::Delete, 1));
    EXPECT_EQ(load(keys::arrayScoreSave(1)), -1);
    EXPECT_EQ(load(keys::arrayScoreSave(0)), 9);
}

TEST_F(SaveSlotScreen, ALoadedSlotTakesOverInEitherLookEvenFromAnEndingGame) {
    const std::vector<int> saved = sketchBoard({"12c"});
    for (const BallMode& look : {kClassicMode, kOldLookMode}) {
        SCOPED_TRACE(look.name);
        mode = look;
        resume(almostFull(), 5, [&] { fillSlot(3, saved, 77); });
        // This move ends the game, so its result falls due around the time the slot is loaded. The
        // 3 seconds waited below are long enough for it to show up over the loaded game.
        startMove(kLastMove);
        openSlots();
        player.tapButton(slotButton(GUISave::Button::Play, 3));
        confirm();
        player.wait(3);
        EXPECT_EQ(GUIManager::getInstance().getLastGui(), screen);
        EXPECT_EQ(cells(), saved);
        EXPECT_EQ(screen->getScore(), 77);
        expectBoardAtRest();

        play({{0, 0}, {0, 5}});
        EXPECT_EQ(load(keys::score), 77);
    }
}

TEST_F(SaveSlotScreen, ASaveIntoASlotOrADeletionThatFailsIsToldThenInEitherLookWhateverWasToldBefore) {
    // Once the write under way has ended, which the frames do not wait for.
    const auto told = [&](const std::string& text) {
        settings().waitForDisk();
        return player.waitUntil([&] { return player.showsText(text); }, 1);
    };
    const auto gone = [&](const std::string& text) {
        return player.waitUntil([&] { return !player.showsText(text); });
    };

    // Where nothing is saved in the run, what says why is told again.
    flushSettingsToDisk();
    {
        // The file is unreadable during this launch alone, yet the run that began with it saves
        // nothing from then on.
        const UnreadableFile unreadable(player.getDataFolder().pathOf("settings.json"));
        resume(sketchBoard({"1-c"}), 42);
    }
    const std::string unread =
        "Your saved progress can't be read, so nothing will be saved:\nYou have no permission to read the file";
    ASSERT_TRUE(gone(unread));
    openSlots();
    player.tapButton(slotButton(GUISave::Button::Save, 0));
    EXPECT_TRUE(told(unread));

    const std::string failed = "The game can't be saved:\nThe file would be larger than the system allows";
    for (const BallMode& look : {kClassicMode, kOldLookMode}) {
        SCOPED_TRACE(look.name);
        mode = look;
        resume(sketchBoard({"1-c"}), 42);
        // Set after the launch and lifted at the end of each round, so it never affects the launch
        // of the next look.
        const FileSizeLimit limit;
        // The saves of each turn tell a run of failures once.
        for (int turn = 1; turn <= 2; ++turn) {
            store(keys::timePlay, turn);
            flushSettings();
            ASSERT_EQ(told(failed), turn == 1);
            ASSERT_TRUE(gone(failed));
        }

        openSlots();
        // A save or deletion the player asks for is reported each time, even though the second
        // turn above stayed silent.
        player.tapButton(slotButton(GUISave::Button::Save, 0));
        EXPECT_TRUE(told(failed));
        ASSERT_TRUE(gone(failed));
        player.tapButton(slotButton(GUISave::Button::Delete, 0));
        EXPECT_TRUE(told(failed));
    }
}

} // namespace
} // namespace kavrin
