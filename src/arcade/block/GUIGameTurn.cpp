/*
 * Plays out a turn as timed steps queued through `later`. A dropped piece settles and is checked
 * for full lines: a clear queues a step for each cleared block and a closing one, while a drop
 * without a clear scores its own cells and may bring a bonus. Bonuses collected in the sweep fly
 * to their counters, except Extra, which leads through lightning to a wipe of the board. Points
 * pass through `gain`, and `checkEndGame` decides whether play can go on.
 */
#include "arcade/block/GUIGame.h"

#include "arcade/block/BlockBoardView.h"
#include "arcade/block/BlockEffects.h"
#include "arcade/block/BlockScores.h"
#include "arcade/block/BlockTray.h"
#include "arcade/block/BonusRow.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "engine/actions/Actions.h"
#include "ui/GUIManager.h"
#include "ui/GUIResult.h"

namespace kavrin {

namespace {

constexpr float kLandingTime = 0.1f;
constexpr float kSweepInterval = 0.08f;
constexpr float kSweepTime = BlockBoard::kSide * kSweepInterval;
constexpr float kLightningLead = 0.6f;
constexpr float kResultDelay = 0.5f;
constexpr std::string_view kLanding = "landing";

float sweepWait(const ClearedBlock& block) {
    // Order 3 waits 3 * 0.08 = 0.24 seconds.
    return kSweepInterval * static_cast<float>(block.order);
}

} // namespace

// Turn

void GUIGame::later(float wait, std::function<void()> step, std::string_view stepName) {
    steps.add(*this, after(wait, std::move(step)), stepName);
}

void GUIGame::startLanding() {
    // Holds off pick-ups and the end test until the piece has settled. The step is named so that
    // `eatAll` can stop it.
    state = State::Dropping;
    later(
        kLandingTime, [this] { callbackTouchEnd(); }, kLanding);
}

void GUIGame::callbackTouchEnd() {
    // Idle first, since `checkScore` may set Scoring or run the end test, which needs Idle.
    state = State::Idle;
    // Read before `remove` takes the piece from the tray and `heldPiece` is cleared.
    const int colorId = heldPiece->getShape().colorId;
    const int blocks = heldPiece->getNumCell();
    const Vec2 place = heldPiece->getPosition();
    tray->remove(*std::exchange(heldPiece, nullptr));

    const std::vector<PointGame> placed = rules.getBoard().settle();
    boardView->setWobbling({});
    updateCell(false);
    boardView->showLanding(placed);
    // A clear has scored already and refills the tray in `callbackCheckScore`, so the piece's own
    // cells earn nothing then and no bonus is drawn.
    if (checkScore(colorId, place) > 0)
        return;

    if (const auto cell = rules.drawBonus(placed))
        boardView->getCell(*cell).setBonus(rules.getBonus(*cell));
    gain(blocks);
    if (tray->isEmpty())
        dealTray(false);
}

int GUIGame::checkScore(int colorId, Vec2 place) {
    const std::vector<ClearedBlock> cleared = rules.clearLines(colorId);
    for (const PointGame cell : BlockBoard::allCells())
        boardView->getCell(cell).decreaseBonus(rules.getBonus(cell));
    if (cleared.empty()) {
        checkEndGame();
        return 0;
    }

    for (const ClearedBlock& block : cleared) {
        boardView->getCell(block.cell).setBg(colorId);
        later(sweepWait(block), [this, block] {
            callbackShowParticle(block);
            collectBonus(block.cell);
        });
    }
    const int blocks = static_cast<int>(cleared.size());
    if (const int lines = blocks / BlockBoard::kSide; lines == 1) {
        GameSound::playScore1();
    } else {
        effects->showEffectLabel(lines == 2 ? "480_800/brick/iconGreat.png" : "480_800/brick/iconCool.png");
        GameSound::playScore3();
        boardView->shake();
    }

    const int points = BlockRules::pointsFor(blocks);
    addScore(points, place);
    state = State::Scoring;
    later(kSweepTime, [this] { callbackCheckScore(); });
    return points;
}

void GUIGame::callbackShowParticle(const ClearedBlock& block) {
    // Play goes on while a wipe sweeps the board, so the cell may be in use again.
    if (!rules.getBoard().isFilled(block.cell))
        boardView->getCell(block.cell).fadeAway();
    effects->showParticle(block.colorId, block.cell);
}

void GUIGame::callbackCheckScore() {
    // The end test below needs Idle; under Scoring it would give up.
    state = State::Idle;
    updateCell(true);
    checkEndGame();
}

// Bonuses

void GUIGame::collectBonus(PointGame cell) {
    boardView->getCell(cell).setBonus({});
    // The rules take the bonus at once, but the counters are redrawn when its flight ends.
    const CellBonus kind = rules.collectBonus(cell);
    if (kind == CellBonus::Extra) {
        state = State::ExtraCollected;
        effects->flyExtra(cell);
        GameSound::playScore5();
        later(BlockEffects::kExtraFlightTime, [this] { callbackEffectExtra(); });
    } else if (kind != CellBonus::None) {
        if (kind == CellBonus::X3)
            bonusRow->showX3Glow();
        effects->flyBonus(kind, cell, bonusRow->getCounter(kind)->getPosition());
        later(BlockEffects::kBonusFlightTime, [this] { callbackEffectBonus(); });
    }
}

void GUIGame::callbackEffectBonus() {
    bonusRow->updateAll();
}

void GUIGame::callbackEffectExtra() {
    effects->showLightning();
    later(kLightningLead, [this] { eatAll(); });
    GameSound::playThunder();
}

void GUIGame::eatAll() {
    // Play may have gone on since Extra was collected. A landing piece is settled now and its step
    // stopped, or `callbackTouchEnd` would run again with no held piece; a carried one stays in
    // the hand, but its preview must go before the wipe.
    if (state == State::Dropping) {
        steps.stop(kLanding);
        callbackTouchEnd();
    } else if (heldPiece) {
        rules.getBoard().clearPreview();
        updateCell(false);
    }
    boardView->setWobbling({});

    const std::vector<ClearedBlock> cleared = rules.wipe();
    for (const ClearedBlock& block : cleared) {
        boardView->getCell(block.cell).setBonus({});
        later(sweepWait(block), [this, block] { callbackShowParticle(block); });
    }
    addScore(BlockRules::pointsFor(static_cast<int>(cleared.size())), layout.frame.centre());
    GameSound::playScore5();
    // Whatever turn the wipe cut into, the board is free for the next piece.
    state = State::Idle;
    // Lights up the pieces that had no room.
    tray->canPutAny();
}

// Score

void GUIGame::addScore(int points, Vec2 place) {
    const int announced = rules.raise(points);
    effects->showPoints(GameUtility::toString(announced) + (rules.isX3() ? "*3" : ""), place);
    gain(rules.raise(announced));
}

void GUIGame::gain(int points) {
    // Comes before the points are added, because `updateScore` raises the best score that this
    // compares with.
    checkIsNewBest(points);
    rules.addScore(points);
    updateScore();
}

void GUIGame::checkIsNewBest(int points) {
    if (!rules.checkIsNewBest(points, game->highscoreBlock))
        return;
    effects->showEffectLabel("480_800/brick/iconNewBest.png");
    GameSound::playWin();
}

void GUIGame::updateScore() {
    // A new best is stored as soon as it is passed, not at the end of the game: with a best of
    // 500, a score of 500 writes nothing and 501 does.
    if (game->highscoreBlock < rules.getScore()) {
        game->highscoreBlock = rules.getScore();
        store(keys::highscoreBlock, game->highscoreBlock);
        flushSettings();
    }
    scores->show(rules.getScore(), game->highscoreBlock);
}

// End

void GUIGame::checkEndGame() {
    // These states leave before `canPutAny`, which also lights up pieces; during a clear that
    // still happens, as Idle is tested last.
    if (state == State::Ending || state == State::Dropping)
        return;
    // A clear under way may still bring a bonus, and tests again when it is over.
    if (tray->canPutAny() || tray->isEmpty() || state != State::Idle)
        return;
    // No way out ends the game. Extra keeps it open without a sign, and another way out pulses its
    // counter.
    const CellBonus wayOut = rules.getWayOut();
    if (wayOut == CellBonus::None)
        startEndGame();
    else if (wayOut != CellBonus::Extra)
        bonusRow->getCounter(wayOut)->pulse();
}

void GUIGame::startEndGame() {
    state = State::Ending;
    tray->endGame();
    // The board returns how long its ending takes: 1.2 seconds would bring the result after 1.7.
    later(boardView->endGame() + kResultDelay, [this] { endGame(); });
    JNIUtils::sendEvent("end_game_block", "1");
}

void GUIGame::endGame() const {
    gui<GUIResult>().showGUI(rules.getScore(), game->highscoreBlock);
}

} // namespace kavrin
