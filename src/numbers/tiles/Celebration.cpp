/*
 * Builds the parts of a celebration once, hidden, and replays them on each `open`. Opening first
 * puts an end to whatever is still running, then starts the dimming, the lights, the tile's flight
 * and the confetti together. The same parts are used again each time, so `open` must restore
 * everything that an earlier run or a subclass may have changed.
 */
#include "numbers/tiles/Celebration.h"

#include "core/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "ui/effects/LightBurst.h"
#include "ui/effects/Paper.h"
#include "ui/effects/StarFly.h"

namespace kavrin {

namespace {

constexpr int kDimZ = -2;
constexpr int kConfettiZ = 4;
constexpr int kDimOpacity = 200;
constexpr float kDimTime = 0.5f;
constexpr float kConfettiHeight = 300;
// The flight has four beats of 0.4 seconds: one to rise and grow, three to wobble.
constexpr float kBeat = Celebration::kFlightTime / 4;

Ref<Paper> addConfetti(Node& parent, int direction) {
    const Size view = viewSize();
    auto paper = parent.add<Paper>(0.5f * view.width, kConfettiHeight, direction, 1);
    // Direction 1 starts at the left edge, -1 at the right.
    paper->setPosition(view.at(direction > 0 ? 0 : 1, 0.45f));
    paper->setZOrder(kConfettiZ);
    return paper;
}

Action wobble(Vec2 tilt, float shift) {
    return spawn(tiltTo(kBeat, tilt), moveBy(kBeat, {shift, 0}));
}

} // namespace

Celebration::Celebration(Ref<Node> tile, float restHeight)
    : dimLayer(add<ColorLayer>(kBlack)), stars(add<StarFly>(viewSize().width, 0.6f * viewSize().height)),
      bigTile(std::move(tile)), restPlace(viewSize().at(0.5f, restHeight)),
      light(add<LightBurst>(LightBurst::Kind::RaysAndSparks)), confetti{addConfetti(*this, 1), addConfetti(*this, -1)} {
    Node::setVisible(false);
    setCascadeColor(true);
    setCascadeOpacity(true);
    dimLayer->setZOrder(kDimZ);
    stars->setPosition(viewSize().at(0, 0.3f));
    light->setPosition(viewSize().at(0.5f, 0.65f));
    addChild(bigTile);
}

void Celebration::open(Vec2 from, float scale) {
    // This must come before the node is shown, since it hides it. It also stops a closing fade,
    // whose last step would otherwise hide the new celebration.
    dismiss();
    setVisible(true);
    GameSound::playLevelUp();

    dimLayer->setVisible(true);
    dimLayer->setOpacity(0);
    dimLayer->runAction(easeIn(fadeTo(kDimTime, kDimOpacity), 2));
    light->play();

    // Closing may have shrunk and faded the tile, so its look is reset in full.
    bigTile->setVisible(true);
    bigTile->setOpacity(255);
    bigTile->setPosition(from);
    bigTile->setScale(scale);
    bigTile->setTilt({});
    // The sideways shifts of -5, 10 and -5 add up to zero, so the tile ends exactly at its place
    // of rest.
    bigTile->runAction(sequence(easeOut(spawn(scaleTo(kBeat, 2), moveTo(kBeat, restPlace)), 2), wobble({0, -20}, -5),
                                wobble({10, 20}, 10), wobble({0, 0}, -5)));

    for (const auto& paper : confetti)
        paper->startEffect();
}

void Celebration::dismiss() {
    setVisible(false);
    stopAllActions();
    dimLayer->stopAllActions();
    bigTile->stopAllActions();
    stars->setVisible(false);
}

} // namespace kavrin
