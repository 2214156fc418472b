#pragma once

#include "numbers/pop/BombMeter.h"
#include "numbers/pop/RunningScore.h"
#include "numbers/tiles/NumberScreen.h"

namespace engine {
class ProgressBar;
} // namespace engine

namespace kavrin {

class BoardPop;
class GameText;
class NewBestEffect;

/// The screen of the pop game: it keeps the score, the bombs and the meter that earns them, and hands taps to the
/// board.
class GUIPop : public NumberScreen {
public:
    static constexpr int kBombButton = 11;

    /// Goes on with the game in memory; without one it opens on the saved game or a new one.
    void showGUI();
    void newGame();
    void update(float dt);

    void addScore(int points);
    /// Spends a bomb and arms the board, if one is held and the board is ready for it.
    void useBomb();
    void endGame() const;

    const BoardPop& getBoard() const { return *board; }
    int getScore() const { return score.get(); }
    int getNumBomb() const { return numBomb; }

private:
    using BaseGUI::showGUI;

    void initGUI() override;
    void addTopBar();
    void addMeter();
    void addBoard();

    void showEffect();
    void continueGame();
    /// The board keeps its width on screen, so its cells shrink when the used square grows.
    void updatePosCenter();

    void onTouchEnded(const Touch& touch) override;
    void onButtonRelease(int id, const Touch& touch) override;
    void onBackKey() override;
    void settle(Leave reason) override;

    void updateScoreSum();
    /// Celebrates a new best.
    void showEffectLabel();
    void earnBomb();
    void flyBomb(Vec2 from, Action flight);
    void updateBomb();

    RunningScore score;
    int shownScore = 0;
    int shownBest = 0;
    /// A new best is celebrated once in a run at most.
    bool newBestShown = false;
    BombMeter mana;
    int numBomb = 0;

    Rect boardArea;
    Ref<BoardPop> board;
    BaseButton* bombButton = nullptr;
    Ref<GameText> bombCountText;
    Ref<GameImage> meterBack;
    Ref<ProgressBar> meter;
    Ref<Sprite> bombIcon;
    Ref<Sprite> flyingBomb;
    Ref<NewBestEffect> newBestEffect;
};

} // namespace kavrin
