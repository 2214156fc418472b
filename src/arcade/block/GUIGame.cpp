/*
 * Builds the block puzzle's screen and turns touches into moves on `rules`, from which the views
 * are brought up to date. A touch that begins on a tray piece or the bomb counter is kept in
 * `finger`; its moves update the preview or the aim, and its end drops what is carried or lets it
 * go. A valid piece drop queues the landing in `steps`, which `update` advances, whereas a bomb
 * strikes at once. While `finger` is set, a null `heldPiece` means that the bomb is carried.
 */
#include "arcade/block/GUIGame.h"

#include "arcade/block/BlockBoardView.h"
#include "arcade/block/BlockEffects.h"
#include "arcade/block/BlockScores.h"
#include "arcade/block/BlockTray.h"
#include "arcade/block/BonusRow.h"
#include "arcade/block/DraggedBomb.h"
#include "arcade/block/GUIHelpBlock.h"
#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/JNIUtils.h"
#include "core/Navigation.h"
#include "ui/GUIManager.h"

namespace kavrin {

namespace {

/// A piece rides above the finger, which would hide it.
constexpr Vec2 kAboveFinger{0, 50};
constexpr float kWhirlLead = 0.3f;

} // namespace

GUIGame::GUIGame() : rules(game->blockBoard, GameUtility::getRandom) {}

// Build

void GUIGame::initGUI() {
    addBackground("lobby_background.png", From::File);
    // The row comes before the layout, which needs its height; what follows is placed by that
    // layout.
    bonusRow = add<BonusRow>(rules);
    layout = BlockLayout(getContentSize(), bonusRow->getHeight());
    initMenu();
    initBonus();
    boardView = add<BlockBoardView>(rules.getBoard(), layout);
    tray = add<BlockTray>(rules.getBoard(), layout);
    effects = add<BlockEffects>(layout);
    draggedBomb = add<DraggedBomb>();

    newGame();
    onEveryShow([this] { continueGame(); });
}

void GUIGame::initMenu() {
    BaseButton& back = *addButton(Button::Back, "btnBack.png", From::File);
    back.setPosition(getContentSize().width - 0.8f * back.getWidth(), layout.topRowY);
    addButton(Button::Help, "btnHelp.png", From::File)->placeLeftOf(back);

    BaseButton& sound = soundButton.addTo(*this, Button::Sound, From::File);
    sound.placeLeftOf(back);
    sound.setVisible(false);

    scores = add<BlockScores>(layout.topRowY);
}

void GUIGame::initBonus() {
    bonusRow->layOutAround(layout.bonusRowCentre);
    addButton(Button::Exchange, bonusRow->getCounter(CellBonus::Exchange), bonusRow.get())
        ->addBehavior(std::make_unique<BubbleBehavior>());

    BaseButton& download = *addButton(Button::Download, "btnDownload.png", From::File);
    download.setPosition(0.55f * download.getWidth(), layout.bonusRowCentre.y);
    download.setVisible(false);
}

// Start

void GUIGame::newGame() {
    // Pending steps go first, or a landing or sweep of the old game would run on the new board.
    steps.stopAll();
    letGo();
    // `letGo` does nothing without a finger, so a piece that was still landing is forgotten here.
    heldPiece = nullptr;
    // Idle before the deal, because the end test that follows a deal gives up in other states.
    state = State::Idle;
    rules.newGame();

    effects->clear();
    scores->reset();
    updateScore();
    bonusRow->updateAll();
    boardView->newGame();
    dealTray(false);
    updateCell(true);
    GameSound::playStart();
}

void GUIGame::continueGame() {
    // In Ending, an empty list means that the result's step has run, so this visit starts afresh;
    // while that step still waits, the finished game goes on to its result.
    if (state == State::Ending && steps.isEmpty())
        return newGame();
    letGo();
    updateCell(false);
    checkEndGame();
}

void GUIGame::dealTray(bool animated) {
    bonusRow->stopPulses();
    loadNextEntity(rules.drawTray(), animated);
    GameSound::playClick();
}

void GUIGame::loadNextEntity(const TrayKinds& kinds, bool animated) {
    tray->load(kinds, animated ? kWhirlLead : 0);
    if (animated)
        for (int slot = 0; slot < BlockTray::kSlots; ++slot)
            effects->showWhirl(tray->getSlotArea(slot).centre());
    checkEndGame();
}

void GUIGame::updateCell(bool refill) {
    boardView->refresh();
    // `callbackTouchEnd` passes false: after a landing, lines must be cleared and scored before
    // new pieces come.
    if (refill && tray->isEmpty())
        dealTray(false);
}

void GUIGame::update(float dt) {
    rules.runDownX3(dt);
    bonusRow->showX3Time();
    steps.beginFrame();
    steps.step(dt);
}

// Input

bool GUIGame::onTouchBegan(const Touch& touch) {
    // `pickUp` stands last because it changes what is held, so it must not run for a second finger
    // or outside Idle.
    if (state != State::Idle || finger || !pickUp(touch))
        return BaseGUI::onTouchBegan(touch);
    finger = touch.id;
    GameSound::playClick();
    return true;
}

bool GUIGame::pickUp(const Touch& touch) {
    heldPiece = tray->findPieceAt(touch.location);
    if (heldPiece) {
        heldPiece->setPosition(touch.location + kAboveFinger);
        heldPiece->setIsNext(false);
        return true;
    }
    const bool takesBomb =
        rules.getNumBomb() > 0 && bonusRow->getCounter(CellBonus::Bomb)->containsTouchLocation(touch);
    if (takesBomb)
        draggedBomb->pickUp(touch.location);
    return takesBomb;
}

void GUIGame::onTouchMoved(const Touch& touch) {
    if (finger != touch.id)
        return BaseGUI::onTouchMoved(touch);
    if (heldPiece) {
        heldPiece->setPosition(touch.location + kAboveFinger);
        // The old preview goes before the new one is made, or cells from the previous position
        // would stay marked.
        rules.getBoard().clearPreview();
        heldPiece->changeNextMap();
        updateCell(true);
        checkWillScore();
    } else {
        draggedBomb->follow(touch.location);
        const PointGame target = layout.getPointInBoard(draggedBomb->getAim());
        // A target that is not filled gives an empty list, which ends the wobble of the last one.
        boardView->setWobbling(rules.getBoard().isFilled(target) ? std::vector{target} : std::vector<PointGame>{});
    }
}

void GUIGame::checkWillScore() {
    std::vector<PointGame> cells;
    // With the preview on the board, lines that the piece would complete count as full; their
    // cells take its colour to show the coming clear.
    for (const ClearedBlock& block : rules.getBoard().findFullLines()) {
        boardView->getCell(block.cell).setBg(heldPiece->getShape().colorId);
        cells.push_back(block.cell);
    }
    boardView->setWobbling(cells);
}

void GUIGame::onTouchEnded(const Touch& touch) {
    if (finger != touch.id)
        BaseGUI::onTouchEnded(touch);
    else if (heldPiece)
        dropPiece();
    else
        dropBomb();
}

void GUIGame::onTouchCancelled(const Touch& touch) {
    if (finger == touch.id)
        letGo();
    else
        BaseGUI::onTouchCancelled(touch);
}

void GUIGame::dropPiece() {
    // The fit is tested on the board without the preview.
    rules.getBoard().clearPreview();
    if (!heldPiece->validInMap()) {
        letGo();
        return GameSound::playFail();
    }
    // The finger is free from here, but `heldPiece` stays set until `callbackTouchEnd`, so `letGo`
    // cannot take back a landing piece.
    finger.reset();
    heldPiece->changeCurrentMap();
    startLanding();
    GameSound::playMove();
}

void GUIGame::dropBomb() {
    const PointGame target = layout.getPointInBoard(draggedBomb->getAim());
    if (!rules.useBomb(target)) {
        letGo();
        return GameSound::playFail();
    }
    finger.reset();
    draggedBomb->setVisible(false);
    boardView->setWobbling({});
    boardView->getCell(target).setOpacity(0);
    effects->showExplosion(target);
    bonusRow->getCounter(CellBonus::Bomb)->setCount(rules.getNumBomb());
    checkEndGame();
    GameSound::playBomb();
    bonusRow->stopPulses();
}

void GUIGame::letGo() {
    // Taking the finger first makes a second call do nothing, so a new game, a show or a cancelled
    // touch can call this whether or not something is carried.
    if (!std::exchange(finger, std::nullopt))
        return;
    if (heldPiece)
        std::exchange(heldPiece, nullptr)->setIsNext(true);
    else
        draggedBomb->returnTo(bonusRow->getCounter(CellBonus::Bomb)->getPosition());
    rules.getBoard().clearPreview();
    boardView->setWobbling({});
    updateCell(false);
}

void GUIGame::onButtonRelease(int id, const Touch& /*touch*/) {
    switch (Button{id}) {
    case Button::Back:
        return Navigation::showLobby();
    case Button::Sound:
        return soundButton.toggle();
    case Button::Exchange:
        return exchange();
    case Button::Download:
        return JNIUtils::openApp(build::kBlockPackageId);
    case Button::Help:
        return GUIManager::getInstance().showGui(gui<GUIHelpBlock>());
    }
}

// Refused while a piece is held or still landing, since the deal would load the tray that it
// belongs to anew.
void GUIGame::exchange() {
    // Spent before the deal, whose end test would otherwise count on it still.
    if (heldPiece || !rules.useExchange())
        return;
    bonusRow->getCounter(CellBonus::Exchange)->setCount(rules.getNumExchange());
    dealTray(true);
}

} // namespace kavrin
