#pragma once

#include "ballgame/screens/BallScreen.h"
#include "core/GameClient.h"
#include "core/IntList.h"
#include "core/Keys.h"
#include "support/BallMoves.h"
#include "support/BoardSketch.h"
#include "support/MenuRoutes.h"
#include "ui/GUIDialog.h"
#include "ui/GUIResult.h"

#include <gmock/gmock.h>

namespace kavrin {

/// A line ball mode as the menus and the store know it.
struct BallMode {
    const char* name;
    LobbyMode entry;
    BoolKey playing;
    TextKey data;
    IntKey score;
    IntKey best;
    int side = 9;
    int lineLength = 5;
};

inline constexpr BallMode kClassicMode{"classic",        LobbyMode::Normal, keys::isPlayingNormal,
                                       keys::dataNormal, keys::score,       keys::highscore};
inline constexpr BallMode kTimedMode{"timed",        LobbyMode::Time, keys::isPlayingTime,
                                     keys::dataTime, keys::scoreTime, keys::highscoreTime};
inline constexpr BallMode kOldLookMode{"oldLook",        LobbyMode::OldLook, keys::isPlayingNormal,
                                       keys::dataNormal, keys::score,        keys::highscore};
inline constexpr BallMode kLargeMode{
    "large", LobbyMode::Extra, keys::isPlayingExtra, keys::dataExtra, keys::scoreExtra, keys::highscoreExtra, 11, 6};
inline constexpr BallMode kLevelMode{
    "levels", LobbyMode::Level, keys::isPlayingLevel, keys::dataLevel, keys::scoreLevel, keys::highscoreLevel, 6, 3};
inline constexpr BallMode kBlockMode{"block",
                                     LobbyMode::Block,
                                     keys::isPlayingChallenge,
                                     keys::dataChallenge,
                                     keys::scoreChallenge,
                                     keys::highscoreChallenge};

/// Plays one line ball mode by touches.
class BallScreenFixture : public testing::Test {
protected:
    /// Long enough for a turn and for every ball to come to rest.
    static constexpr float kRestTime = 1.3f;

    explicit BallScreenFixture(const BallMode& mode) : mode(mode) {}

    void open() {
        playMode(player, mode.entry);
        screen = dynamic_cast<BallScreen*>(GUIManager::getInstance().getLastGui());
        ASSERT_NE(screen, nullptr);
        player.wait(kRestTime);
    }

    /// Launches on a saved game and opens it.
    void resume(const std::vector<int>& codes, int score = 0, const std::function<void()>& prepare = {}) {
        player.restart([&] {
            store(mode.playing, true);
            store(mode.data, joinInts(codes));
            store(mode.score, score);
            store(keys::currentLevel, 0);
            if (prepare)
                prepare();
        });
        open();
    }

    /// `kLineMove` completes a line of that many balls on it, and leaves one ball.
    std::vector<int> almostALine(int balls) const {
        return sketchBoard({"." + std::string(balls - 1, '1'), "1....7"}, mode.side);
    }

    /// `kLastMove` fills it: the covered next ball moves to the freed cell and grows there.
    std::vector<int> almostFull() const {
        std::vector<int> codes = crowdedBoard(mode.side);
        codes[0] = nextBallCodeOf(1);
        return codes;
    }

    void tap(PointGame cell) { tapCell(player, *screen, cell); }
    void startMove(BallMove move) { tapMove(player, *screen, move); }
    void play(BallMove move) {
        startMove(move);
        player.wait(kRestTime);
    }

    void confirm() {
        ASSERT_TRUE(player.isOnTop<GUIDialog>());
        player.wait(0.5f);
        player.tapButton(GUIDialog::Button::Ok);
    }

    const std::vector<int>& cells() const { return screen->getBoard().getCells(); }
    int count(bool (*kind)(int)) const { return static_cast<int>(screen->getBoard().findCells(kind).size()); }

    /// Every cell that holds something shows it, still and on its place, and no other cell shows anything.
    void expectBoardAtRest() const {
        const BoardGrid& grid = screen->getView().getGrid();
        for (const PointGame cell : grid.listCells()) {
            const BallSprite& ball = screen->getView().ballAt(cell);
            const int code = screen->getBoard().codeAt(cell);
            const bool shownRight = isFreeCode(code)
                                        ? !ball.getVisible()
                                        : ball.getVisible() && !ball.hasActions() && ball.getScale() > 0 &&
                                              ball.getPosition() == grid.centreOf(cell) &&
                                              (ball.getState() == BallState::Small) == isNextBallCode(code);
            ASSERT_TRUE(shownRight) << "code " << code << " at " << cell.x << ", " << cell.y;
        }
    }

    static constexpr BallMove kLineMove{{0, 1}, {0, 0}};
    /// On the same board, a move that makes no line.
    static constexpr BallMove kIdleMove{{0, 1}, {3, 4}};
    static constexpr BallMove kLastMove{{1, 0}, {0, 0}};

    BallMode mode;
    Player player;
    BallScreen* screen = nullptr;
};

} // namespace kavrin
