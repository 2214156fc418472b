#pragma once

#include "support/Player.h"

#include <ostream>

/// How to play one game by touches. The screenshots, the monkey and the benchmarks go through every tour.
struct Tour {
    /// One lower-case word.
    std::string name;
    /// Goes from a fresh launch, on whatever store, to the game's screen. A tutorial may be showing.
    std::function<void(Player&)> open;
    /// The game's own screen.
    std::function<kavrin::BaseGUI&()> screen;
    /// With that screen on top, in whatever state, does the one thing a sensible player would: a move that scores if
    /// there is one, the tutorial's next step, the closing of a celebration or a new game after the end. It may do
    /// nothing while the game is busy, and does not wait for the turn to settle.
    std::function<void(Player&)> makeMove;
    /// The position, in any form that changes with every move that the game takes.
    std::function<std::string()> describe;
    /// For a game that can send the player to the lobby, the way back in.
    std::function<void(Player&)> reenter{};

    /// One move and the time for it, or else the way on through the dialog that covers the game.
    void play(Player& player) const;
    void play(Player& player, int moves) const;
    /// Plays until the position changes; false if the game takes no move however long one tries.
    bool playsOn(Player& player) const;
};

inline void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.name;
}

const std::vector<Tour>& allTours();
const Tour& findTour(std::string_view name);

// One to a game, in tours/.
Tour classicTour();
Tour timedTour();
Tour oldLookTour();
Tour largeBoardTour();
Tour levelTour();
Tour bricksTour();
Tour battleTour();
Tour dropTour();
Tour eggTour();
Tour popTour();
Tour twentyTour();
Tour bubbleTour();
Tour bombTour();
Tour blockTour();
