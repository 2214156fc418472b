#pragma once

#include "arcade/block/BlockLayout.h"
#include "arcade/block/BlockRules.h"
#include "ui/BaseGUI.h"
#include "ui/SoundButton.h"

namespace kavrin {

class BaseEntity;
class BlockBoardView;
class BlockEffects;
class BlockScores;
class BlockTray;
class BonusRow;
class DraggedBomb;

/// The screen of the block puzzle. It keeps its game in memory only, and goes on with it at the next visit.
/// GUIGame.cpp builds it and takes its input; GUIGameTurn.cpp plays out what follows a drop.
class GUIGame : public BaseGUI {
public:
    enum class Button { Back = 1, Sound = 2, Exchange = 3, Download = 4, Help = 5 };
    /// Pieces and bombs are picked up only when idle.
    enum class State { Idle = 0, ExtraCollected = 1, Dropping = 3, Scoring = 4, Ending = 5 };

    GUIGame();

    void newGame();
    void update(float dt);
    /// Fills the tray; an animated deal comes in whirlwinds.
    void loadNextEntity(const TrayKinds& kinds, bool animated);

    State getState() const { return state; }
    BlockRules& getRules() { return rules; }
    const BlockLayout& getLayout() const { return layout; }
    const BlockTray& getTray() const { return *tray; }
    const BlockBoardView& getBoardView() const { return *boardView; }
    const BonusRow& getBonusRow() const { return *bonusRow; }

private:
    // Build
    void initGUI() override;
    void initBonus();
    void initMenu();

    // Start
    void continueGame();
    void dealTray(bool animated);
    /// Shows the board as it is; with `refill`, an empty tray is dealt anew.
    void updateCell(bool refill);

    // Input
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onButtonRelease(int id, const Touch& touch) override;
    bool pickUp(const Touch& touch);
    void checkWillScore();
    void dropPiece();
    void dropBomb();
    /// Sends whatever is carried back to where it came from.
    void letGo();
    void exchange();

    // Turn
    void later(float wait, std::function<void()> step, std::string_view stepName = {});
    void startLanding();
    void callbackTouchEnd();
    int checkScore(int colorId, Vec2 place);
    void callbackShowParticle(const ClearedBlock& block);
    void callbackCheckScore();

    // Bonuses
    void collectBonus(PointGame cell);
    void callbackEffectBonus();
    void callbackEffectExtra();
    void eatAll();

    // Score
    void addScore(int points, Vec2 place);
    void gain(int points);
    void checkIsNewBest(int points);
    void updateScore();

    // End
    void checkEndGame();
    void startEndGame();
    void endGame() const;

    BlockRules rules;
    BlockLayout layout;
    State state = State::Idle;
    /// The timed steps of the game. Unlike a node's own actions, they outlast leaving the screen and wait for the next
    /// visit.
    ActionList steps;
    /// The touch that carries the held piece or, when there is none, the bomb.
    std::optional<int> finger;
    /// From its pick-up until it has landed or gone back.
    BaseEntity* heldPiece = nullptr;

    SoundButton soundButton;
    Ref<BlockScores> scores;
    Ref<BonusRow> bonusRow;
    Ref<BlockBoardView> boardView;
    Ref<BlockTray> tray;
    Ref<BlockEffects> effects;
    Ref<DraggedBomb> draggedBomb;
};

} // namespace kavrin
