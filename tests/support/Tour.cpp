/*
 * Plays a game step by step through simulated touches and finds tours by name. Each step looks at
 * what is on top: the game's own screen gets a move, a result or dialog gets its button, and the
 * lobby gets the way back in if the tour has one. Playing on repeats such steps until the
 * description of the position differs.
 */
#include "support/Tour.h"

#include "menus/GUILobby.h"
#include "ui/GUIDialog.h"
#include "ui/GUIResult.h"

#include <stdexcept>

using namespace kavrin;

namespace {

constexpr float kMoveTime = 0.6f;
constexpr float kDialogTime = 1.5f;
constexpr int kPatience = 40;

} // namespace

void Tour::play(Player& player) const {
    if (GUIManager::getInstance().getLastGui() == &screen()) {
        makeMove(player);
    } else {
        player.wait(kDialogTime);
        if (player.isOnTop<GUIResult>())
            player.tapButton(GUIResult::Button::NewGame);
        else if (player.isOnTop<GUIDialog>())
            player.tapButton(GUIDialog::Button::Ok);
        else if (reenter && player.isOnTop<GUILobby>())
            reenter(player);
    }
    player.wait(kMoveTime);
}

void Tour::play(Player& player, int moves) const {
    for (int move = 0; move < moves; ++move)
        play(player);
}

bool Tour::playsOn(Player& player) const {
    const std::string before = describe();
    // One step may only close a dialog or meet a busy game, so a single try proves nothing. Forty
    // steps wait at least 40 * 0.6 = 24 seconds.
    for (int attempt = 0; attempt < kPatience; ++attempt) {
        play(player);
        if (describe() != before)
            return true;
    }
    return false;
}

const std::vector<Tour>& allTours() {
    // Built at the first call and kept until the process ends, so references that `findTour`
    // returns stay valid.
    static const std::vector<Tour> tours{
        classicTour(), timedTour(),  oldLookTour(), largeBoardTour(), levelTour(), bricksTour(), dropTour(),
        popTour(),     twentyTour(), battleTour(),  bubbleTour(),     bombTour(),  eggTour(),    blockTour(),
    };
    return tours;
}

const Tour& findTour(std::string_view name) {
    for (const Tour& tour : allTours())
        if (tour.name == name)
            return tour;
    throw std::invalid_argument("no tour " + std::string(name));
}
