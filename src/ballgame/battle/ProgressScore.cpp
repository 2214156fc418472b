/*
 * Shows both sides' scores as shares of the target and marks the leader. The scores are not kept
 * here: each update reads battleScore through BattleRules and the leader from the game client, so
 * both must be current before addScore is called. addScore then starts delayed actions on the bar,
 * the figure, the floating gain and the marker. The blinking flag lasts from showEffect until
 * newGame and makes each update start the blink again.
 */
#include "ballgame/battle/ProgressScore.h"

#include "core/GameClient.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "skeleton/SkeletalEffects.h"
#include "ui/GameImage.h"

namespace kavrin {

namespace {

constexpr float kWidthShare = 0.8f;
/// Keeps the star off the previews below the bar.
constexpr float kMarkerScale = 0.6f;
constexpr Color kPlayerTint{0, 255, 0};
constexpr Color kComputerTint{255, 0, 0};

// The timings interlock: the bar grows from 1 to 1.3 after the points come in, the marker glides
// from 1 to 1.2, and the figure changes at 1.2, before the bar has stopped.
constexpr float kGrowthWait = 1;
constexpr float kGrowthTime = 0.3f;
constexpr float kMarkerTime = 0.2f;
constexpr float kScoreTextWait = 1.2f;
constexpr float kBlinkTime = 0.1f;

constexpr float kGainWait = 0.8f;
constexpr float kGainStepTime = 0.5f;
constexpr Vec2 kGainRise{0, 50};

} // namespace

ProgressScore::ProgressScore() {
    const float width = kWidthShare * viewSize().width;
    const auto backing = add<GameImage>("bgProgressWhite.png", From::File);
    backing->setColor({150, 150, 150});
    backing->setWidth(width);
    const auto background = add<GameImage>("progress_bg.png", From::File);
    background->setScale(width / background->getWidth());
    // addHalf reads this size, so it has to be set before the halves are made.
    setContentSize({width, background->getRealHeight()});

    const float textY = -1.4f * background->getRealHeight();
    // halfOf uses the side's value as the index, so the order here must follow BattleSide.
    halves = {addHalf(-1, kPlayerTint, background->getScale(), textY),
              addHalf(1, kComputerTint, background->getScale(), textY)};
    add<GameImage>("iconSword.png", From::File);
    targetText = add<GameText>(std::to_string(target), 20.0f);
    targetText->setPosition(0, textY);

    leaderMarker = addEffect(*this, "StarTimer");
    leaderMarker->setScale(kMarkerScale);
    leaderMarker->setVisible(false);
    leaderMarker->gotoAndPlay("1");
}

ProgressScore::Half ProgressScore::addHalf(float outward, Color tint, float barScale, float textY) {
    const float width = getContentSize().width;
    const FillFrom end = outward < 0 ? FillFrom::Left : FillFrom::Right;
    Half half{outward, add<ProgressBar>(findPicture("progress.png", From::File), end), add<BattleLook::Figure>(18.0f)};
    half.bar->setScale(barScale);
    half.bar->setColor(tint);
    half.bar->setPosition(outward * 0.248f * width, 0);
    // Halfway between the end of the bar and the edge of the view: in a view 1000 wide the bar
    // ends at 400 and the figure stands at 450.
    half.scoreText->setPosition(outward * (width + viewSize().width) / 4, textY);
    return half;
}

// Delayed actions are stopped as well as values cleared, or a figure from the last race could
// still appear in the new one.
void ProgressScore::newGame() {
    stopBars();
    for (const Half& half : halves) {
        half.bar->setPercent(0);
        half.scoreText->stopAllActions();
        half.scoreText->setNumber(0);
    }
    leaderMarker->stopAllActions();
    leaderMarker->setVisible(false);
    blinking = false;
    gainLabels.hideAll();
}

void ProgressScore::setMaxScore(int score) {
    target = score;
    targetText->setText(std::to_string(target));
}

void ProgressScore::addScore(BattleSide side, int points) {
    const Half& half = halfOf(side);
    stopBars();
    // The bar heads for the whole share, not for an increment, so a growth cut short by the next
    // gain is made up by it.
    half.bar->runAction(sequence(delay(kGrowthWait), progressTo(kGrowthTime, 100 * shareReached(side))));
    // The score is read when the delay ends, so after two quick gains both calls show the latest
    // total.
    half.scoreText->runAction(after(
        kScoreTextWait, [this, side] { halfOf(side).scoreText->setNumber(BattleRules::playerOf(side).battleScore); }));
    floatGain(half, points);
    updateBiggerScore();
}

void ProgressScore::showEffect() {
    // A second call must do nothing, as it would lay another endless blink over the first.
    if (!std::exchange(blinking, true))
        updateBiggerScore();
}

float ProgressScore::shareReached(BattleSide side) const {
    // The target is the divisor and must not be 0. A score of 30 out of 120 gives 0.25, and one
    // past the target stays at 1.
    return std::min(static_cast<float>(BattleRules::playerOf(side).battleScore) / static_cast<float>(target), 1.0f);
}

// A blink may be stopped halfway through a fade, so the opacity has to be restored by hand.
void ProgressScore::stopBars() {
    for (const Half& half : halves) {
        half.bar->stopAllActions();
        half.bar->setOpacity(255);
    }
}

void ProgressScore::floatGain(const Half& half, int points) {
    if (Hush::isOn())
        return;
    BattleLook::Figure& label = gainLabels.take(*this, 25.0f);
    label.setNumber(points);
    label.setPosition(half.outward * 0.55f * getContentSize().width, 0);
    label.runAction(sequence(delay(kGainWait), fadeIn(kGainStepTime), backOut(moveBy(kGainStepTime, kGainRise)),
                             fadeOut(kGainStepTime), hide()));
}

void ProgressScore::updateBiggerScore() {
    const int leaderId = game->getBiggerId();
    leaderMarker->setVisible(leaderId >= 0);
    if (leaderId < 0)
        return;

    const BattleSide leader{leaderId};
    const Half& half = halfOf(leader);
    // A bar with nothing in it has its tip at its outer end, a full one at the middle. With a
    // width of 400 and a share of 0.25, the left tip is at -150.
    const Vec2 tip{half.outward * getContentSize().width * (1 - shareReached(leader)) / 2, 0};
    // Moves add up, so the marker misses the tip unless this one replaces any that is still under way.
    const auto glide = [tip](Node& marker) { marker.runNamedAction("glide", moveTo(kMarkerTime, tip)); };
    leaderMarker->runAction(sequence(delay(kGrowthWait), call(glide)));
    if (blinking)
        half.bar->runAction(forever(sequence(fadeOut(kBlinkTime), fadeIn(kBlinkTime))));
}

} // namespace kavrin
