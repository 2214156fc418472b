#pragma once

#include "ballgame/board/BallRecord.h"
#include "ballgame/screens/TurnCycle.h"
#include "ballgame/sprites/BallScoreboard.h"
#include "ui/BaseGUI.h"
#include "ui/SoundButton.h"
#include "ui/effects/NewBestEffect.h"

namespace kavrin {

class ComboBanner;
class PointsText;

/// What the five line ball screens share around the turn: starting and resuming a game, its score and best score, undo,
/// the new-game question, saving, the result and Back. As it stands it plays by the classic rules.
class BallScreen : public BaseGUI, protected TurnCycle::Listener {
public:
    /// The ids that mean the same on every screen that has the button.
    enum class SharedButton { Back = 1, Sound = 2, Undo = 3 };

    /// Opens the screen and starts or resumes its game.
    void showGui();
    /// Resumes the game in progress, or else starts one.
    void newGame();
    /// Plays on from a save slot.
    void showGuiWithData(std::span<int> cells, int slotScore);
    void update(float dt);
    /// Plays out the turn under way and saves the game as Back does. A game that this ends shows no result unless the
    /// screen stays.
    void settle(Leave reason) override;

    const BoardData& getBoard() const { return *parts.board; }
    const BoardView& getView() const { return *parts.view; }
    GameState getState() const { return cycle->getState(); }
    int getScore() const { return score; }

protected:
    /// The plain facts in which the modes differ.
    struct Traits {
        const char* crashKey;
        /// Giving up a game with more points than this shows an advertisement.
        int adScore = 100;
        /// A fresh game is in progress at once, rather than from its first move.
        bool savesUnmoved = false;
    };

    /// What a screen builds for itself and hands over.
    struct Parts {
        BoardData* board = nullptr;
        Ref<BoardView> view{};
        Ref<BallScoreboard> scoreboard{};
        Ref<NewBestEffect> newBest{};
        /// None on a screen that praises no lines.
        Ref<ComboBanner> banner{};
    };

    BallScreen(Traits traits, BallRecord record);

    // Build
    /// The background with Back and Sound in its top right corner. Returns Back.
    BaseButton& addFrame();
    /// A sheet frame at the width of a board, centred, its top edge at `top`.
    Ref<GameImage> addPanel(std::string_view frame, float top);
    static Rect areaOf(const GameImage& image) { return image.getTransform().apply(image.rect()); }
    /// Stacks the parts on the screen, and sets up the turn on them.
    void assemble(Parts built);
    /// At every show, each of these buttons drops to the place it has now, that many seconds late.
    void slideInOnShow(std::initializer_list<std::pair<ButtonId, float>> waits);
    void fadeInOnShow(const Ref<GameImage>& image);

    // Start
    /// Fills the board with the game in progress or a fresh one, and returns its score.
    virtual int dealBoard();
    virtual void onGameStarted() {}

    // Input
    bool onTouchBegan(const Touch& touch) override;
    /// Only while the board takes touches.
    virtual void touchCell(PointGame cell) { cycle->touch(cell); }
    void onButtonRelease(int id, const Touch& touch) override;
    void onBackKey() override;
    /// Plays out at once what is left of the turn under way; every way that ends a turn early calls it first. While
    /// the player leaves, a game that it ends shows no result. Under a `Hush` it plays no sound and shows no effect.
    void settleTurn(bool leaving = false);
    void askNewGame();
    /// The player has chosen to start over.
    virtual void abandonGame() { record.drop(); }
    void openSlots();

    // Turn
    void onMoveStarted() override;
    void onBallsEaten(std::span<const PlacedCode> eaten) override;
    virtual int eatScore(int balls) const;
    /// One of the six score sounds, by the balls of the line over the shortest.
    virtual void playEatSound(int balls) const;
    virtual void showPoints(PointsText& text, int points, std::span<const PlacedCode> eaten);
    virtual void updateScore(int value);
    void onBoardFull() override;
    void showResult();

    // Save
    void savePreference() override;
    /// What Back and every other leave store: the game, and what a screen adds.
    virtual void saveOnLeave() { savePreference(); }
    static void savePlayTime();
    static void saveBallLook();

    TurnCycle& getCycle() { return *cycle; }
    const Parts& getParts() const { return parts; }
    BallRecord& getRecord() { return record; }

private:
    void startOnBoard(int startScore);
    void okNewGame();
    void undo();
    void onUndoReady(bool ready) override;
    void checkIsNewBest(int points);

    Traits traits;
    BallRecord record;
    Parts parts;
    Ref<PointsText> pointsText;
    SoundButton soundButton;
    std::optional<TurnCycle> cycle;

    int score = 0;
    int undoScore = 0;
    bool newBestShown = true;
    /// The turn is being played out for a leave.
    bool leaving = false;
};

} // namespace kavrin
