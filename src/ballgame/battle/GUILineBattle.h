#pragma once

#include "ballgame/battle/BattleRules.h"
#include "ui/BaseGUI.h"
#include "ui/SoundButton.h"

#include <array>
#include <span>

namespace kavrin {

class ArmatureNode;
class BoardOnline;
class ClockCountDown;
class FlyingBalls;
class GameText;
class PlayerUI;
class ProgressScore;
struct BattleTurn;

/// The race against the computer. Both sides play a board of their own from one position; the first to reach the target
/// wins, or else the one who leads when the time is up. Nothing of a race is saved.
class GUILineBattle : public BaseGUI {
public:
    enum class Button { Back = 1, Ready = 2, Sound = 3 };

    GUILineBattle();

    /// Meets a new opponent on the shown screen, and waits for Ready.
    void joinRoom(int target, int seconds);
    /// Starts a race from 81 cell codes, row by row.
    void startGame(std::span<const int> board);
    void update(float dt);

    bool isRacing() const;
    /// A race that the player is sent away from is dropped as if it had not begun; one that the program's end cuts
    /// short counts as lost, as Back's OK would count it. In the background it stays as it is.
    void settle(Leave reason) override;
    const BoardOnline& getBoard(BattleSide side) const { return *seats[static_cast<std::size_t>(side)].board; }

private:
    /// What each side has on the screen.
    struct Seat {
        Ref<BoardOnline> board;
        Ref<PlayerUI> panel;
        Ref<GameImage> avatar;
        Ref<GameText> roundLabel;
    };

    Seat& seatOf(BattleSide side) { return seats[static_cast<std::size_t>(side)]; }

    void initGUI() override;
    void addScoreRow(float panelY);
    void addBoards(float panelY);
    void addEffects();

    void newGame();
    void offerRace();
    void updateUserInfo();
    void startPlayWithBot();

    bool onTouchBegan(const Touch& touch) override;
    void onButtonRelease(int id, const Touch& touch) override;
    void onBackKey() override;
    void okQuit();

    void showParticle(const BoardOnline& board, const BattleTurn& turn);
    void addScore(BattleSide side, int points);
    void timeOut();
    void endGame(RaceOutcome outcome);
    void callbackEndGame(RaceOutcome outcome);
    void countRound(BattleSide winner);
    void setRoundWins(BattleSide side, int wins);
    void callbackEndGame1();

    std::array<Seat, 2> seats;
    Ref<ClockCountDown> clock;
    Ref<ProgressScore> scoreBar;
    Ref<GameText> statusText;
    Ref<FlyingBalls> flyingBalls;
    Ref<GameImage> resultImage;
    Ref<ArmatureNode> timeUpEffect;
    Ref<ArmatureNode> targetEffect;
    Ref<ArmatureNode> fireworks;
    BaseButton* readyButton = nullptr;
    SoundButton soundButton;

    int targetScore = 0;
    int raceSeconds = 0;
    /// An interstitial follows the first race of the run, and then every second one.
    bool adIsDue = true;
};

} // namespace kavrin
