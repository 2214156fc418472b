/*
 * Stages the pause at a threshold in two halves. showNewNumber flies the reached number in and,
 * after the flight, showDeleteNumber brings up the crossed-out number and the OK button.
 * hideNewNumber plays the way out, closes the panel and only then calls back, so the caller can
 * let the game go on.
 */
#include "numbers/twenty/TwentyPanel.h"

#include "core/GameSound.h"
#include "core/JNIUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "numbers/twenty/GroupNumber.h"
#include "ui/effects/StarFly.h"

namespace kavrin {

namespace {

constexpr float kRestHeight = 0.65f;
constexpr float kFadeTime = 0.5f;
constexpr float kBadgeFadeInTime = 0.3f;
constexpr int kCrossOpacity = 150;
constexpr float kWindUpTime = 0.6f;
constexpr float kHomeStepTime = 0.4f;

/// After every second threshold.
void showAdsFull(int clearCount) {
    if (clearCount % 2 == 0)
        JNIUtils::showAdsFull();
}

} // namespace

// The cast relies on bigTile being the GroupNumber made here for Celebration. The cross is a child
// of clearBadge, so that member must stay declared before it.
TwentyPanel::TwentyPanel(BaseGUI& screen, ButtonId okId)
    : Celebration(make<GroupNumber>(), kRestHeight), flyingBadge(static_cast<GroupNumber&>(*bigTile)),
      clearBadge(add<GroupNumber>()), cross(clearBadge->add<Sprite>("480_800/iconX.png")),
      okButton(screen.addButton(okId, "btnOk.png", From::File, this)) {
    clearBadge->setPosition(viewSize().at(0.5f, 0.4f));
    okButton->setPosition(clearBadge->getPosition() - Vec2{0, 1.1f * clearBadge->getContentSize().height});
}

void TwentyPanel::showNewNumber(int number, int clearCount, Vec2 from, float side) {
    // The badge starts at the tile's size: a side of 54 points and a badge 216 wide give a scale
    // of 0.25.
    open(from, side / flyingBadge.getContentSize().width);
    flyingBadge.setNumber(number);
    runAction(after(kFlightTime, [this, clearCount] { showDeleteNumber(clearCount); }));
}

void TwentyPanel::showDeleteNumber(int clearCount) {
    stars->startEffect();
    okButton->setVisible(true);

    clearBadge->setNumber(clearCount);
    clearBadge->setVisible(true);
    clearBadge->setScale(0);
    clearBadge->setOpacity(0);
    clearBadge->runAction(spawn(fadeIn(kBadgeFadeInTime), bounceOut(scaleTo(kFadeTime, 1))));

    cross->setOpacity(0);
    // The cross waits half a second for the badge to grow and fades in over the next half; the
    // advert check follows after one second, so it does not cover the animation.
    cross->runAction(
        sequence(delay(kFadeTime), fadeTo(kFadeTime, kCrossOpacity), call([clearCount] { showAdsFull(clearCount); })));
}

void TwentyPanel::hideNewNumber(Vec2 home, std::function<void()> then) {
    GameSound::playLevelUp();
    GameSound::playNewNumber();
    stars->setVisible(false);
    okButton->setVisible(false);
    dimLayer->runAction(sequence(easeIn(fadeOut(kFadeTime), 2), hide()));
    // OK can be pressed while the badge still grows, and that action would work against the
    // shrinking.
    clearBadge->stopAllActions();
    clearBadge->runAction(sequence(backIn(scaleTo(kFadeTime, 0)), hide()));

    const Action windUp = spawn(tiltTo(kWindUpTime, {-10, 0}), scaleTo(kWindUpTime, 2.5f));
    const Action flyHome = spawn(tiltTo(kHomeStepTime, {}), scaleTo(kHomeStepTime, 0.5f), moveTo(kHomeStepTime, home));
    flyingBadge.runAction(sequence(windUp, easeIn(flyHome, 2), fadeOut(kHomeStepTime),
                                   after(kHomeStepTime, [this, then = std::move(then)] {
                                       // Runs 0.6 + 0.4 + 0.4 + 0.4 = 1.8 seconds after the call.
                                       // The panel closes first, so `then` finds it dismissed;
                                       // `then` must not be empty, as calling an empty
                                       // std::function throws.
                                       dismiss();
                                       then();
                                   })));
}

void TwentyPanel::dismiss() {
    Celebration::dismiss();
    clearBadge->cleanUp();
    clearBadge->setVisible(false);
    okButton->setVisible(false);
}

} // namespace kavrin
