/*
 * Builds the tours of the ball games from one template, which needs only the screen's type, a name
 * and the lobby mode that leads there. A move is looked up on the board that the screen shows and
 * then tapped, and the board's cells joined as text serve as the position.
 */
#include "ballgame/screens/GUIChallenge.h"
#include "ballgame/screens/GUIExtraLine.h"
#include "ballgame/screens/GUILevelLine.h"
#include "ballgame/screens/GUILine.h"
#include "ballgame/screens/GUILoading.h"
#include "core/GameClient.h"
#include "core/IntList.h"
#include "support/BallMoves.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"

using namespace kavrin;

namespace {

constexpr BallMove kTutorialMove{{4, 7}, {4, 4}};

// `Screen` must convert to `BallScreen`, through which the move is found and tapped.
template <class Screen>
Tour ballTour(std::string name, LobbyMode mode) {
    return {.name = std::move(name),
            .open = [mode](Player& player) { playMode(player, mode); },
            .screen = []() -> BaseGUI& { return gui<Screen>(); },
            .makeMove =
                [](Player& player) {
                    const BallScreen& screen = gui<Screen>();
                    // While the tutorial is active the fixed move from {4, 7} to {4, 4} is played
                    // and no search is made. When the search finds no move, nothing is tapped.
                    if (const auto move = game->tutorialActive ? kTutorialMove : findBallMove(screen.getBoard()))
                        tapMove(player, screen, *move);
                },
            .describe = [] { return joinInts(gui<Screen>().getBoard().getCells()); }};
}

} // namespace

Tour classicTour() {
    return ballTour<GUILine>("classic", LobbyMode::Normal);
}

Tour timedTour() {
    return ballTour<GUILine>("timed", LobbyMode::Time);
}

Tour oldLookTour() {
    return ballTour<GUILoading>("oldlook", LobbyMode::OldLook);
}

Tour largeBoardTour() {
    return ballTour<GUIExtraLine>("large", LobbyMode::Extra);
}

Tour levelTour() {
    return ballTour<GUILevelLine>("levels", LobbyMode::Level);
}

Tour bricksTour() {
    return ballTour<GUIChallenge>("bricks", LobbyMode::Block);
}
