/*
 * Connects one EggRules game to touches, nodes and sounds. Lifting a finger fires through the
 * rules and the cannon; then act steps the rules each frame, plays the tick's events as effects,
 * and has showPieces redraw everything from the current state. The bird's timer, the next ball's
 * arrival and the wait before the result come in through action callbacks instead. newGame
 * replaces the whole rules object, so nothing may keep a reference into the old one.
 */
#include "arcade/egg/GUIEgg.h"

#include "arcade/egg/BirdView.h"
#include "arcade/egg/EggCannon.h"
#include "arcade/egg/EggEffects.h"
#include "arcade/egg/EggPictures.h"
#include "arcade/egg/EggRows.h"
#include "arcade/egg/EggScoreBand.h"
#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressBar.h"
#include "ui/GUIManager.h"
#include "ui/GUIResult.h"

namespace kavrin {

namespace {

constexpr int kBottomBandZ = 2;
constexpr float kBirdInterval = 20;
constexpr float kResultWait = 1;

// As shares of the view's height: a touch aims if it begins below the first, and fires if it ends below the second.
constexpr float kAimBelow = 0.68f;
constexpr float kFireBelow = 0.8f;
constexpr float kArrowOverreach = 0.2f;

} // namespace

GUIEgg::GUIEgg() : geometry(getContentSize()) {
    listen().keyReleased = [this](Key key) {
        if (key == Key::Back)
            requestBack();
    };
}

// Build

void GUIEgg::initGUI() {
    addBackground("egg/jungleback.jpg", From::File);
    // The z order lifts this band above the pieces added after it, so it covers the bottom 11% of
    // a tall view.
    if (geometry.isTall)
        EggPictures::addOver(*this, "blackLayer", {0, 0, geometry.view.width, 0.11f * geometry.view.height})
            ->setZOrder(kBottomBandZ);
    JNIUtils::showAdsBanner(geometry.isTall);

    nodeRows = add<EggRows>(geometry);
    cannon = add<EggCannon>(geometry);
    addWalls();
    scoreBand = add<EggScoreBand>(geometry.view);
    birdView = add<BirdView>(geometry.ballWidth);
    addBirdBar();
    bonusBadge = add<Sprite>();
    bonusBadge->setAnchorPoint({0, 0});
    addButtons();
    effects = add<EggEffects>(geometry);
}

void GUIEgg::addWalls() {
    // The share sets how much of the picture lies left of x: 70% of the left wall's is outside the
    // playing area, and 30% reaches into it. The right wall mirrors this.
    const auto addWall = [this](std::string_view picture, float x, float shareLeftOfX) {
        const auto wall = add<Sprite>(EggPictures::named(picture));
        wall->setScale(geometry.view.height / wall->getContentSize().height);
        wall->setAnchorPoint({shareLeftOfX, 0});
        wall->setPositionX(x);
    };
    addWall("leftwall", geometry.leftWall, 0.7f);
    addWall("rightwall", geometry.rightWall, 0.3f);
}

void GUIEgg::addBirdBar() {
    const auto tube = addImage("egg/bgProgress.png", geometry.view.at(0.93f, 0.3f), From::File);
    tube->add<Sprite>(EggPictures::named("progress"))->setPositionX(0.01f * tube->getWidth());
    // The empty tube grows over its filling, which so seems to drain.
    progress = tube->add<ProgressBar>(EggPictures::named("bgProgress"), FillFrom::Top);
}

void GUIEgg::addButtons() {
    // The buttons take their places from the band, so addButtons has to follow its creation.
    const Rect band = scoreBand->getBoundingBox();
    BaseButton& back = *addButton(Button::Back, "egg/btnBack.png", From::File);
    back.setPosition(band.right() - 0.7f * back.getWidth(), band.y + 0.1f * band.height + back.getHeight() / 2);

    BaseButton& sound = btnSound.addTo(*this, Button::Sound, From::File, "egg/");
    sound.placeLeftOf(back, 1.2f);
    sound.setVisible(false);

    BaseButton& otherApp = *addButton(Button::OtherApp, "btnDownload.png", From::File);
    otherApp.setPosition(back.getPosition() - Vec2{0.7f * otherApp.getWidth(), 0});
}

// Start

void GUIEgg::showGui() {
    // Stands before the check, so that a repeated call still sets the banner again after
    // requestBack has changed it.
    JNIUtils::showAdsBanner(geometry.isTall);
    if (isShown())
        return;
    // newGame uses the nodes that initGUI adds, so the screen has to be shown first.
    GUIManager::getInstance().showGui(*this);
    newGame();
}

void GUIEgg::newGame() {
    // Also cancels a pending callbackEndGame, which would otherwise open the result over the new
    // game.
    stopAllActions();
    effects->clear();
    cannon->resetNextBall();
    rules.emplace(geometry);
    initGame();
    updateScore();
    // Draws the fresh state at once instead of waiting for a frame. It has to follow initGame,
    // which makes the row nodes.
    showPieces();
}

void GUIEgg::initGame() {
    nodeRows->effectNewGame(rules->getField());
    progress->stopAllActions();
    progress->setPercent(0);
    // The bar fills in 20 seconds, calls for the bird and starts over. It also runs while the game
    // waits for its first touch; makeGenBall then refuses.
    progress->runAction(forever(sequence(progressTo(kBirdInterval, 100), call([this] { callbackProgress(); }))));
}

void GUIEgg::callbackProgress() {
    progress->setPercent(0);
    // No sound if no bird flies, as before the first touch or with all colours in play.
    if (rules->makeGenBall())
        GameSound::playerUserJoin();
}

// Input

bool GUIEgg::onTouchBegan(const Touch& touch) {
    // The first touch both starts the game and aims. In a view 1000 high, a touch beginning at 700
    // does not aim yet, but sliding it lower does once the game is on, and lifting it below 800
    // fires.
    if (touch.location.y < kAimBelow * geometry.view.height && rules->getState() != EggState::Over) {
        rules->start();
        getTag(touch.location);
    }
    return BaseGUI::onTouchBegan(touch);
}

void GUIEgg::onTouchMoved(const Touch& touch) {
    if (touch.location.y >= kFireBelow * geometry.view.height)
        BaseGUI::onTouchMoved(touch);
    else if (rules->getState() == EggState::Playing)
        getTag(touch.location);
}

void GUIEgg::onTouchEnded(const Touch& touch) {
    // Until the reload, touches go to the buttons alone, which keeps it to one ball in flight.
    if (touch.location.y >= kFireBelow * geometry.view.height || rules->isShooting())
        return BaseGUI::onTouchEnded(touch);
    // The finger may have slid down from a button, which would otherwise stay pressed.
    onTouchCancelled(touch);
    fire(touch.location);
}

void GUIEgg::onButtonRelease(int id, const Touch& /*touch*/) {
    GameSound::playClick();
    switch (Button{id}) {
    case Button::Back:
        return requestBack();
    case Button::Sound:
        return btnSound.toggle();
    case Button::OtherApp:
        return JNIUtils::openApp(build::kEggPackageId);
    }
}

void GUIEgg::requestBack() {
    JNIUtils::showAdsBanner(true);
    pressBack();
}

void GUIEgg::onBackKey() {
    Navigation::showLobby();
}

// A shot

float GUIEgg::getTag(Vec2 touch) {
    const Vec2 reach = EggShot::reachOf(geometry, touch);
    const float angle = EggShot::angleOf(reach);
    Arrow& arrow = cannon->getArrow();
    // The arrow reaches beyond the finger by a fifth of the view's height, so its tip is not
    // hidden.
    arrow.setHeightArrow(reach.length() - arrow.getArrowHeight() + kArrowOverreach * geometry.view.height);
    arrow.setRotateArrow(angle);
    // The limited angle is returned, so the shot leaves exactly where the arrow points.
    return angle;
}

void GUIEgg::fire(Vec2 touch) {
    // The rules get the shot before the next ball sets off, so that its callback finds the shot in
    // flight if it arrives early.
    rules->fire(getTag(touch));
    cannon->sendNextBall([this] { callbackNextBall(); });
    effects->showFiring();
}

void GUIEgg::callbackNextBall() {
    // If the shot is still flying, the following ball grows through the tick's reloaded flag
    // instead, so it grows once per reload.
    if (rules->callbackNextBall())
        cannon->growNextBall();
    cannon->show(*rules);
}

// A frame

void GUIEgg::act(float dt) {
    const EggTick tick = rules->act(dt);
    if (tick.colorAdded)
        effects->effectImage(rules->getColors());
    if (tick.birdHit)
        showBirdHit(*tick.birdHit);
    if (tick.landing)
        showLanding(*tick.landing);
    if (tick.reloaded)
        cannon->growNextBall();
    if (tick.dangerBegan)
        GameSound::playFail();
    if (tick.ended)
        endGame(tick.remains);
    // Comes after the rules' step, so the nodes show the same moment as the effects just started.
    showPieces();
    effects->update(dt);
}

void GUIEgg::showPieces() {
    nodeRows->show(rules->getField(), rules->getDangerLine().isRowLit());
    cannon->show(*rules);
    birdView->show(rules->getBird(), rules->getColors());

    const BonusEffect& bonus = rules->getBonusEffect();
    bonusBadge->setVisible(bonus.getKind() && bonus.isLit());
    // Picture and place are kept current even while the badge is unlit, so it is right when it
    // lights up again.
    if (const auto kind = bonus.getKind()) {
        bonusBadge->setPicture(EggPictures::badge(*kind));
        bonusBadge->setPosition(bonus.getPlace(geometry));
    }
}

void GUIEgg::showBirdHit(const BirdHit& hit) {
    GameSound::playMove();
    // The number of colours in play is the carried ball's colour: with 0, 1 and 2 in play the bird
    // brings 3. A hit leaves that number unchanged, so it still holds here.
    EggEffects::showParticle(hit.ball, rules->getColors());
    effects->showBurst(hit.ball);
    effects->showBonusScore(EggRules::kBirdPoints, geometry.centreOf(hit.shot));
    updateScore();
}

void GUIEgg::showLanding(const EggLanding& landing) {
    // No group was completed, so the score is unchanged and a sound is enough.
    if (landing.eaten.empty())
        return GameSound::playEggLands();

    GameSound::playBreakEgg();
    // Eaten balls burst where they were, while fallen ones drop whole. Both come from the landing,
    // because their cells are already empty.
    for (const LooseEgg& egg : landing.eaten) {
        EggEffects::showParticle(egg.place, egg.color);
        if (egg.isDinosaur) {
            GameSound::playLevelUp();
            effects->dropDinosaur(egg.place);
            effects->showBurst(egg.place);
        }
    }
    for (const LooseEgg& egg : landing.fallen)
        effects->dropBall(egg);
    effects->showGroupScore(landing.score, landing.place);
    updateScore();
}

void GUIEgg::updateScore() {
    // The best score is raised before the band is drawn, so it is never shown below the current
    // one. It is stored at once, so leaving in mid-game does not lose it.
    if (rules->getScore() > game->scoreEndless) {
        game->scoreEndless = rules->getScore();
        store(keys::scoreEndless, game->scoreEndless);
        flushSettings();
    }
    scoreBand->setScores(rules->getScore(), game->scoreEndless);
}

// The end

void GUIEgg::endGame(const std::vector<LooseEgg>& remains) {
    for (const LooseEgg& egg : remains)
        if (GameUtility::getRandom() < 0.5f)
            EggEffects::showParticle(egg.place, egg.color);
    // Stops the bird's timer, which would otherwise repeat until the next game.
    progress->stopAllActions();
    GameSound::playBomb();
    runAction(after(kResultWait, [this] { callbackEndGame(); }));
}

void GUIEgg::callbackEndGame() {
    // The best score already includes this game, as updateScore ran after each gain.
    gui<GUIResult>().showGUI(rules->getScore(), game->scoreEndless);
}

} // namespace kavrin
