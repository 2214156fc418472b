/*
 * Throws off particles wearing the ball's or brick's own picture, and picks sounds for removals.
 * Nothing here touches the board: callers pass the code and place, so they must read the code
 * before the cell is emptied.
 */
#include "ballgame/sprites/BallEffects.h"

#include "ballgame/board/CellCode.h"
#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "engine/scene/Stage.h"
#include "ui/CScaleSprite.h"
#include "ui/effects/ParticleEffect.h"

#include <fmt/format.h>

namespace kavrin::BallEffects {

namespace {

void burst(std::string_view file, int code, Vec2 place, Node* parent) {
    const auto particles = ParticleEffect::create(file, parent);
    particles->setPicture(findPicture(GameUtility::getResourceBall(code), From::File));
    particles->setPosition(place);
    // The larger ratio wins: a view of 1600 by 720 gives 2 from the width and 1.5 from the height,
    // so 2.
    particles->setScale(std::max(viewSize().width / 800, viewSize().height / 480));
    particles->setAdditive(false);
}

} // namespace

void burstBall(int code, Vec2 place, Node* parent) {
    if (isBallCode(code))
        burst(fmt::format("particles/egg{}.plist", code), code, place, parent);
}

void burstBrick(Vec2 place) {
    GameSound::playThunder();
    burst("particles/explode.plist", kBrickCode, place, nullptr);
}

void playScoreSound(int balls) {
    using namespace GameSound;
    constexpr std::array kSounds{playScore1, playScore2, playScore3, playScore4, playScore5, playScore6};
    constexpr int kBallsOfFirstSound = 5;
    // Five balls or fewer play the first sound, seven the third, and ten or more the last.
    kSounds[std::clamp<int>(balls - kBallsOfFirstSound, 0, kSounds.size() - 1)]();
}

} // namespace kavrin::BallEffects
