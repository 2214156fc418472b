/*
 * Runs the race screen, from the layout through the start of each race to its result. `joinRoom`
 * sets the target and the length, and the ready button then deals both boards the same balls. The
 * boards report removed balls, which fly to the score bar and may reach the target; otherwise the
 * clock ends the race. A race is on exactly while the clock is not paused, so pausing it is what
 * closes a race to further scoring and counting.
 */
#include "ballgame/battle/GUILineBattle.h"

#include "ballgame/battle/BoardOnline.h"
#include "ballgame/battle/ClockCountDown.h"
#include "ballgame/battle/PlayerUI.h"
#include "ballgame/battle/ProgressScore.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/JNIUtils.h"
#include "core/Localization.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "skeleton/SkeletalEffects.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"

namespace kavrin {

namespace {

using enum BattleSide;

constexpr Color kStatusColor{255, 122, 138};
constexpr Size kRoundBox{50, 50};
// From the middle of the score bar to the top of the player's board.
constexpr float kBarToBoard = 50;
// The side of the computer's board as a share of the player's.
constexpr float kComputerBoardShare = 0.25f;

constexpr float kFlightInterval = 0.1f;
constexpr float kLandingScale = 0.5f;
/// The leader's bar blinks while fewer seconds are left.
constexpr float kLastSeconds = 5;
constexpr float kResultWait = 1.2f;
constexpr float kNextRaceWait = 2;

} // namespace

// Build

GUILineBattle::GUILineBattle() {
    enableBackKey();
}

void GUILineBattle::initGUI() {
    addBackground("lobby_background.png", From::File);
    const BaseButton& back = *addBackButton(From::Sheet);
    soundButton.addTo(*this, Button::Sound, From::Sheet).placeLeftOf(back);

    clock = add<ClockCountDown>();
    clock->setPosition(getContentSize().width / 2, back.getPositionY());
    clock->setCallback([this] { timeOut(); });

    const auto selfPanel = seatOf(Player).panel = add<SelfUI>();
    const float panelY = back.getPositionY() - 0.7f * back.getHeight() - selfPanel->getContentSize().height;
    selfPanel->setPosition(20, panelY);

    // The order matters: the boards are placed below the score bar, and the effects are placed by
    // the player's board, the bar and the clock.
    addScoreRow(panelY);
    addBoards(panelY);
    addEffects();
    readyButton = addButton(Button::Ready, "btnReady.png", From::Sheet);
    readyButton->setPosition(resultImage->getPosition());
    // Comes last because it resets the clock, boards, panels, bar and effects, which must all
    // exist by then.
    newGame();
}

void GUILineBattle::addScoreRow(float panelY) {
    const float middle = getContentSize().width / 2;
    const float boxY = panelY - 35;
    scoreBar = make<ProgressScore>();
    const Size bar = scoreBar->getContentSize();
    scoreBar->setPosition(middle, boxY - (kRoundBox.height + bar.height) / 2);

    for (const BattleSide side : {Player, Computer}) {
        Seat& seat = seatOf(side);
        const float outward = side == Player ? -1 : 1;
        const auto box = BattleLook::addPlate(*this, kRoundBox, {middle + outward * kRoundBox.width / 2, boxY});
        seat.roundLabel = box->add<GameText>("0", 20.0f);
        seat.roundLabel->setPosition(kRoundBox.centre());

        // Halfway between the bar's end and the edge of the screen. With a middle of 240 and a bar
        // 280 wide, the end is at 140 and the edge at 240 from the centre, so the avatar sits at
        // 190.
        const Vec2 beyondBar{outward * (middle + bar.width / 2) / 2, 0};
        seat.avatar = addImage("rank_1.png", scoreBar->getPosition() + beyondBar, From::File);
        seat.avatar->setScale(0.5f);
    }
    // Above the panels, which the gained points float up to.
    addChild(scoreBar, 1);
}

void GUILineBattle::addBoards(float panelY) {
    const auto addBoard = [this](BattleSide side, float size, Vec2 corner) {
        seatOf(side).board = add<BoardOnline>(side, size, [this](const BoardOnline& board, const BattleTurn& turn) {
            showParticle(board, turn);
            addScore(board.getSide(), turn.eatScore);
        });
        seatOf(side).board->setPosition(corner);
    };
    const Size view = getContentSize();
    const float top = scoreBar->getPositionY() - kBarToBoard;
    // The board takes 95% of the width unless the height is short, as 15% of it stays free below.
    // In a view of 480 by 800 with the top at 560, the limits are 456 and 440, so the side is 440.
    const float size = std::min(0.95f * view.width, top - 0.15f * view.height);
    addBoard(Player, size, {(view.width - size) / 2, top - size});

    statusText = add<GameText>("PLAYING", 20.0f);
    statusText->setColor(kStatusColor);
    statusText->setPosition(view.width / 2, top - size - 30);

    const float smallSize = kComputerBoardShare * size;
    const auto otherPanel = seatOf(Computer).panel = add<OtherUI>(smallSize);
    otherPanel->setPosition(0.99f * view.width - smallSize, panelY);
    // The small board stands directly left of the panel and shares its base line.
    addBoard(Computer, smallSize, otherPanel->getPosition() - Vec2{smallSize, 0});
}

void GUILineBattle::addEffects() {
    // Higher than the score bar, which has order 1.
    constexpr int kOverAll = 2;
    const Vec2 boardCentre = seatOf(Player).board->getBoundingBox().centre();
    flyingBalls = make<FlyingBalls>(kLandingScale);
    addChild(flyingBalls, kOverAll);
    resultImage = addImage("youwin.png", boardCentre, From::File);
    resultImage->setZOrder(kOverAll);
    timeUpEffect = addEffect(*this, "no_top", clock->getPosition(), kOverAll);
    targetEffect = addEffect(*this, "eff_on_des_gate", scoreBar->getPosition() + Vec2{0, 50}, kOverAll);
    fireworks = addEffect(*this, "fire_work", boardCentre + Vec2{0, 100}, kOverAll);
}

// Start

void GUILineBattle::joinRoom(int target, int seconds) {
    targetScore = target;
    raceSeconds = seconds;
    newGame();
    scoreBar->setMaxScore(targetScore);

    // Must come before `setBot`, which works out the thinking time from this record. That delay
    // then stays, even when later results change the record.
    BattleRules::drawOpponent();
    seatOf(Computer).board->setBot();
    offerRace();
    updateUserInfo();
    // Round wins run on from race to race, as `newGame` leaves them alone; only joining a room
    // clears them.
    for (const BattleSide side : {Player, Computer})
        setRoundWins(side, 0);
}

void GUILineBattle::newGame() {
    JNIUtils::crashlyticSetString("GUIBattle", "New Game");
    // Drops the result and the next offer that an earlier `endGame` may still have waiting.
    stopAllActions();
    // From here on `isRacing` is false, until `startGame` sets the clock.
    clock->setPause(true);
    for (const BattleSide side : {Player, Computer}) {
        BattleRules::playerOf(side).battleScore = 0;
        seatOf(side).board->newGame();
        seatOf(side).panel->newGame();
    }
    scoreBar->newGame();
    flyingBalls->hideAll();
    readyButton->setVisible(false);
    // The picture's animation runs on the picture itself, so it is stopped apart from the screen's
    // own actions.
    resultImage->stopAllActions();
    resultImage->setVisible(false);
    for (const auto& effect : {timeUpEffect, targetEffect, fireworks})
        effect->setVisible(false);
}

void GUILineBattle::offerRace() {
    readyButton->setVisible(true);
    seatOf(Computer).panel->ready();
}

void GUILineBattle::updateUserInfo() {
    for (const BattleSide side : {Player, Computer}) {
        const PlayerInfo& player = BattleRules::playerOf(side);
        seatOf(side).panel->setInfo(player);
        seatOf(side).avatar->setImage(player.getAvatar(), From::File);
    }
}

void GUILineBattle::startPlayWithBot() {
    statusText->setText(localizedString("PLAYING_WITH_BOT"));
    // The temporary vector lives until the call returns, so the span that `startGame` takes stays
    // valid throughout.
    startGame(BoardDataBattle::drawStartBoard());
}

void GUILineBattle::startGame(std::span<const int> board) {
    newGame();
    for (const Seat& seat : seats) {
        // Has to fall between the two resets: `newGame` above has emptied the model, and the
        // board's `startGame` restarts the view on the loaded cells.
        seat.board->loadArrayBall(board);
        seat.board->startGame();
    }
    // Also ends the pause, which is what makes the race count as running.
    clock->setTime(raceSeconds);
    GameSound::playStart();
}

// Input

bool GUILineBattle::onTouchBegan(const Touch& touch) {
    BoardOnline& board = *seatOf(Player).board;
    // The board expects a point measured from its own corner, and ignores one that hits none of
    // its cells.
    board.onTouchBegan(touch.location - board.getPosition());
    return BaseGUI::onTouchBegan(touch);
}

void GUILineBattle::onButtonRelease(int id, const Touch& /*touch*/) {
    GameSound::playClick();
    switch (Button{id}) {
    case Button::Back:
        return pressBack();
    case Button::Ready:
        return startPlayWithBot();
    case Button::Sound:
        return soundButton.toggle();
    }
}

void GUILineBattle::onBackKey() {
    if (isRacing())
        gui<GUIDialog>().showGUI(
            localizedString("CHECK_QUIT_GAME"), [this] { okQuit(); }, false);
    else
        okQuit();
}

// The race goes on behind the question, and may have been counted by the time it is answered.
void GUILineBattle::okQuit() {
    if (isRacing())
        BattleRules::tally(RaceOutcome::Lost);
    // Once paused, a later `settle` finds no race and cannot count this one again.
    clock->setPause(true);
    Navigation::showLobby();
}

// Race

bool GUILineBattle::isRacing() const {
    return !clock->isPaused();
}

// A race takes nothing at its start, so there is nothing to give back; its result alone is counted.
void GUILineBattle::settle(Leave reason) {
    // In the background the race simply stays on, and so does its clock.
    if (reason == Leave::Background || !isRacing())
        return;
    // Any other reason that gets this far ends the race without counting it.
    if (reason == Leave::Quit)
        BattleRules::tally(RaceOutcome::Lost);
    clock->setPause(true);
}

void GUILineBattle::update(float dt) {
    for (const Seat& seat : seats)
        seat.board->update(dt);
    // The time is in whole seconds, so this holds from 4 down to 1. The test against 0 also rules
    // out the -1 of a paused clock.
    if (const float seconds = clock->getTime(); seconds > 0 && seconds < kLastSeconds)
        scoreBar->showEffect();
}

void GUILineBattle::showParticle(const BoardOnline& board, const BattleTurn& turn) {
    const Vec2 barEnd{(board.getSide() == Player ? 0.05f : 0.95f) * getContentSize().width, scoreBar->getPositionY()};
    float wait = 0;
    for (const PlacedCode& ball : turn.eatenBalls) {
        // The balls leave one after another: of five, the last sets off 0.4 s after the first.
        flyingBalls->fly(ball.code, 0.8f * board.getCellSize(), board.placeOf(ball.cell), barEnd, wait);
        wait += kFlightInterval;
    }
}

void GUILineBattle::addScore(BattleSide side, int points) {
    // A turn that was still being shown when the race ended may report afterwards. Its balls still
    // fly, but they must not score or end the race a second time.
    if (!isRacing())
        return;
    // Only the bar is told here. The board added the points to `battleScore` when the turn was
    // played, so adding them again would count them twice.
    scoreBar->addScore(side, points);
    if (BattleRules::playerOf(side).battleScore < targetScore)
        return;
    endGame(side == Player ? RaceOutcome::Won : RaceOutcome::Lost);
    showEffect(*targetEffect, "run", -1, -1, 1);
}

// End

void GUILineBattle::timeOut() {
    // The cast checks nothing, so the id must be one of the values of `RaceOutcome`.
    endGame(RaceOutcome{game->getBiggerId()});
    showEffect(*timeUpEffect, "run", -1, -1, 0);
    GameSound::playBomb();
}

void GUILineBattle::endGame(RaceOutcome outcome) {
    // Paused first, so that nothing which follows still sees a running race.
    clock->setPause(true);
    for (const Seat& seat : seats)
        seat.board->endGame();
    // In a sequence the waits add up: the result appears after 1.2 s and the next race is offered
    // 2 s later, at 3.2 s.
    runAction(sequence(after(kResultWait, [this, outcome] { callbackEndGame(outcome); }),
                       after(kNextRaceWait, [this] { callbackEndGame1(); })));

    BattleRules::tally(outcome);
    // Follows the tally so that the panels show the new record.
    updateUserInfo();
    // A draw costs a ticket as well, so it too can use up the last one and lead to the lobby.
    if (game->selfPlayer.tickets == 0)
        gui<GUIDialog>().showGUI(localizedString("KICK_0"), Navigation::showLobby, true);
}

void GUILineBattle::callbackEndGame(RaceOutcome outcome) {
    switch (outcome) {
    // Neither side gains a round, although `tally` has booked the draw as the player's loss.
    case RaceOutcome::Draw:
        resultImage->setImage("youdraw.png", From::File);
        break;
    case RaceOutcome::Lost:
        resultImage->setImage("youlose.png", From::File);
        GameSound::playLose();
        countRound(Computer);
        break;
    case RaceOutcome::Won:
        resultImage->setImage("youwin.png", From::File);
        fireworks->setVisible(true);
        fireworks->gotoAndPlay("run");
        GameSound::playWin();
        countRound(Player);
        break;
    }
    resultImage->setVisible(true);
    resultImage->setScale(10);
    // Shrinking, standing and fading take 0.6 + 1 + 0.5 = 2.1 s, so the ready button appears in
    // the same place just as the picture fades out.
    resultImage->runAction(sequence(bounceOut(scaleTo(0.6f, 1)), delay(1), fadeOut(0.5f)));
}

void GUILineBattle::countRound(BattleSide winner) {
    setRoundWins(winner, BattleRules::playerOf(winner).roundWins + 1);
}

void GUILineBattle::setRoundWins(BattleSide side, int wins) {
    // The number and its label change together here, so they cannot drift apart.
    BattleRules::playerOf(side).roundWins = wins;
    seatOf(side).roundLabel->setText(std::to_string(wins));
}

void GUILineBattle::callbackEndGame1() {
    // `exchange` returns the old value while flipping the flag, so an advertisement is shown after
    // every second race that gets this far.
    if (std::exchange(adIsDue, !adIsDue))
        JNIUtils::showAdsFull();
    offerRace();
}

} // namespace kavrin
