/*
 * Throws confetti on the beat of StarShower, which calls effectStar() for each pooled piece. A
 * piece gets three actions that run side by side: one starts its flutter, one flies it along a
 * curve, and one fades it and returns it to the pool. Pieces are reused, so each throw sets their
 * whole look anew.
 */
#include "ui/effects/Paper.h"

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

#include <fmt/core.h>

namespace kavrin {

using GameUtility::getRandom;

namespace {

constexpr float kBeat = 0.05f;
constexpr float kDuration = 2;
constexpr int kPieceKinds = 5;
constexpr float kFadeTime = 0.1f;
constexpr float kBend = 50;

} // namespace

Paper::Paper(float spreadX, float spreadY, int dirX, int dirY)
    : StarShower({spreadX, spreadY}, "480_800/stars.png", kBeat), direction{static_cast<float>(dirX),
                                                                            static_cast<float>(dirY)} {}

void Paper::startEffect() {
    start(0, kDuration);
}

void Paper::effectStar(Sprite& piece) {
    const int kind = GameUtility::getRandomIndex(kPieceKinds);
    piece.setPicture(pictureFile(fmt::format("particles/p{}.png", kind)));
    // Pieces of one kind are drawn together, and so share a batch.
    piece.setZOrder(kind);
    piece.setPosition(0, 0);
    // A reused piece may have been put away half flattened, and callbackEffectStar() takes the
    // scale it finds as the full one.
    piece.setScale(1);
    piece.setOpacity(0);

    const Vec2 control1{0, 0.5f - getRandom()};
    // The quarter added to the draw keeps pieces from landing at the origin's own x. With a spread
    // 400 wide, a draw of 0.5 and direction 1, the end is at 0.75 * 400 * 0.75 = 225.
    const Vec2 end{0.75f * spread.width * (getRandom() + 0.25f) * direction.x,
                   spread.height * getRandom() * direction.y};
    const Vec2 control2 = mix(control1, end, 0.5f) + Vec2{0.5f - getRandom(), 0.5f - getRandom()} * kBend;
    // A wider spread takes longer to cross. With a spread of half the view's width and a draw of
    // 0.5, the flight lasts (1.5 + 0.6) * 0.5 = 1.05 seconds.
    const float flight = (1.5f + 1.2f * getRandom()) * spread.width / viewSize().width;

    piece.runAction(sequence(delay(flight / 5), call(callbackEffectStar)));
    piece.runAction(sequence(fadeIn(0), exponentialOut(bezierTo(flight, control1, control2, end))));
    // The fade ends as the flight does. putAway() is also what stops the flutter, which repeats
    // forever.
    piece.runAction(sequence(delay(flight - kFadeTime), fadeOut(kFadeTime), putAway()));
}

/// The piece flutters by flattening along one of its axes.
void Paper::callbackEffectStar(Node& piece) {
    const float time = 0.25f + 0.25f * getRandom();
    const bool keepsHeight = getRandom() >= 0.5f;
    const Vec2 full{piece.getScaleX(), piece.getScaleY()};
    const Vec2 flat = keepsHeight ? Vec2{0, full.y} : Vec2{full.x, 0};
    piece.runAction(forever(sequence(scaleTo(time, flat.x, flat.y), scaleTo(time, full.x, full.y))));
}

} // namespace kavrin
