#pragma once

#include "arcade/bomb/BombField.h"
#include "arcade/bomb/BombHud.h"
#include "arcade/bomb/BombNavigation.h"
#include "arcade/bomb/GroupBombHelp.h"

namespace kavrin {

class ArmatureNode;

/// The bomb finder: a tap opens a cell, a hold flags it, and the clock runs until the board is cleared or a bomb goes
/// off.
class GUIBomb : public BaseGUI {
public:
    enum class State { Ready = 0, Playing = 1, Over = 2 };

    void showGUI();
    /// Resumes the game that the game client has loaded, or else deals a new board of the same level.
    void newGame();
    /// Gives the present game up for a new one.
    void startLevel(int level);
    void update(float dt);

    State getState() const { return gameState; }
    bool isPlaying() const { return gameState == State::Playing; }
    const BoardDataBomb& getBoard() const { return board; }
    const BombField& getField() const { return *boardNode; }
    const GroupBombHelp& getHelp() const { return *help; }
    /// In the scene.
    Vec2 getPosCell(int row, int column) const { return boardNode->getCell({row, column}).getWorldPosition(); }
    /// The cell that a touch at that place would act on.
    std::optional<PointGame> findCell(Vec2 place) const;

private:
    using BaseGUI::showGUI;

    /// A finger resting on a cell: lifted early it is a tap, left long enough it flags.
    struct Hold {
        PointGame cell;
        float seconds = 0;
    };

    void initGUI() override;
    void listenToKeysAndWheel();

    void dealOrResume();
    void playOpening();
    void callbackNewGame();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void forgetTouch(const Touch& touch);
    /// False while the tutorial keeps a finished hold waiting.
    bool updateHold(float dt);
    void onButtonRelease(int id, const Touch& touch) override;
    void submitBestTime() const;
    void onBackKey() override;
    void settle(Leave reason) override;

    void tap(PointGame cell);
    void open(const std::vector<PointGame>& cells);
    void playSoundOpen(int cellCount);
    void toggleFlag(PointGame cell);
    void finishTurn();
    void explode(PointGame bomb);

    void endGame();
    void showWin();
    void showLoss();
    void finishTutorial();
    void saveData() const;

    int getSeconds() const { return static_cast<int>(elapsed); }

    BoardDataBomb board;
    State gameState = State::Ready;
    float elapsed = 0;
    std::optional<Hold> hold;
    /// The present touch has moved the board.
    bool moved = false;

    Ref<BombField> boardNode;
    std::unique_ptr<BombNavigation> navigation;
    std::unique_ptr<BombHud> hud;
    Ref<ArmatureNode> bestArmature;
    Ref<GroupBombHelp> help;
};

} // namespace kavrin
