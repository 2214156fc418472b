/*
 * Simulates one game frame by frame and reports in an EggTick what the screen has to react to.
 * After start, act moves the bird, the dinosaur clock and the rows, then tests for a bird hit,
 * flies the shot and checks the danger line last. A shot begins in fire and ends in endShot,
 * whether it hits, lands or is lost. The reload needs both that end and callbackNextBall, in
 * either order, and whichever comes second performs it.
 */
#include "arcade/egg/EggRules.h"

#include "core/GameUtility.h"

#include <utility>

namespace kavrin {

using GameUtility::getRandom;
using GameUtility::getRandomIndex;

namespace {

constexpr std::size_t kSmallestGroup = 3;
constexpr float kWidestBirdAngle = 45;

constexpr float kDinosaurInterval = 25;
constexpr float kWobbleTime = 71 * 0.05f;
/// The dinosaur is in one of the first so many rows and columns.
constexpr int kDinosaurRange = 8;

// In ball widths a frame. More colours make the game harder, so the rows slow down.
constexpr float kFirstSinking = 0.0033f;
// With all 8 colours the relief is 5 * 0.0003 = 0.0015, which leaves a sinking of 0.0018 ball
// widths a frame.
constexpr float kReliefPerColor = 0.0015f / 5;
constexpr float kPushBackRise = 0.03f;

// Rows far above the cannon hurry down. The two heights are shares of the view's.
constexpr float kCatchUpFrom = 0.5f;
constexpr float kCatchUpTowards = 0.3f;
constexpr float kCatchUpShare = 0.025f;
constexpr float kLastCatchUpStep = 2;

} // namespace

// colors is declared before field and the eggs, so it already holds its value when their
// initializers use it.
EggRules::EggRules(const EggGeometry& measures)
    : geometry(measures), field(measures, colors), ballShoot{getRandomIndex(colors)}, ballNext{getRandomIndex(colors)},
      bird(measures) {}

void EggRules::start() {
    if (state == EggState::Waiting)
        state = EggState::Playing;
}

// A frame

EggTick EggRules::act(float dt) {
    EggTick tick;
    if (state != EggState::Playing)
        return tick;

    // Taken before the bird moves, because the shot has not moved yet either when the hit is
    // tested.
    const Vec2 birdBallPlace = bird.getBallPlace();
    tick.colorAdded = bird.act(dt);
    if (tick.colorAdded)
        ++colors;
    updateDinosaur(dt);
    sinkRows();
    checkBirdHit(birdBallPlace, tick);
    bonusEffect.act(dt);
    if (shot)
        flyShot(tick);
    // Comes after the landing, so a group eaten in this frame can still clear the line, and a new
    // lowest row counts at once.
    checkDanger(dt, tick);
    return tick;
}

bool EggRules::makeGenBall() {
    const bool comes = state == EggState::Playing && colors < kMostColors;
    if (comes)
        bird.launch(getRandom() * kWidestBirdAngle);
    return comes;
}

void EggRules::updateDinosaur(float dt) {
    // The list serves twice: every ball in it counts its wobble down, then it is narrowed to the
    // candidates for the next dinosaur.
    EggField::Cells cells = field.getBalls();
    for (const PointGame cell : cells)
        field.at(cell).wobbleTime = std::max(field.at(cell).wobbleTime - dt, 0.0f);

    timeDinosaur += dt;
    if (timeDinosaur <= kDinosaurInterval)
        return;
    // The clock restarts even if no ball qualifies, so the next try comes a full interval later.
    timeDinosaur = 0;
    std::erase_if(cells, [this](PointGame cell) {
        return cell.x >= kDinosaurRange || cell.y >= kDinosaurRange || field.at(cell).badge;
    });
    if (!cells.empty())
        field.at(cells[getRandomIndex(static_cast<int>(cells.size()))]).wobbleTime = kWobbleTime;
}

// A push-back takes precedence over catching up, and catching up over the normal sinking. In a
// view 1000 high, catching up starts above a clearance of 500 with a step of (500 - 300) * 0.025 =
// 5. It slows as the rows come down and stops near 380, where the step is 2. The gap between the
// two heights keeps the modes from alternating.
void EggRules::sinkRows() {
    const auto clearance = [this] { return field.getY() - geometry.loadedPlace.y; };
    if (bonusEffect.getKind() == EggBonus::PushBack) {
        field.moveBy(kPushBackRise * geometry.ballWidth);
    } else if (isCatchUp) {
        const float step = (clearance() - kCatchUpTowards * geometry.view.height) * kCatchUpShare;
        field.moveBy(-step);
        isCatchUp = step > kLastCatchUpStep;
    } else {
        const float relief = static_cast<float>(colors - kFirstColors) * kReliefPerColor;
        field.moveBy(-(kFirstSinking - relief) * geometry.ballWidth);
    }
    if (clearance() > kCatchUpFrom * geometry.view.height)
        isCatchUp = true;
}

void EggRules::checkBirdHit(Vec2 ballPlace, EggTick& tick) {
    if (!shot || !bird.isCarrying() || (shot->getPlace() - ballPlace).length() > geometry.ballWidth)
        return;
    tick.birdHit = {shot->getPlace(), ballPlace};
    bird.loseBall();
    score += kBirdPoints;
    // This clears shot, so act does not fly it on into the field in the same frame.
    endShot(tick);
}

void EggRules::flyShot(EggTick& tick) {
    // The centre before the step is kept, since getNearBall needs both ends of the move to back
    // out of an occupied cell.
    const Vec2 from = geometry.centreOf(shot->getPlace());
    shot->advance();
    if (shot->isLost()) {
        endShot(tick);
    } else if (const auto cell = shot->getNearBall(field, from, geometry.centreOf(shot->getPlace()))) {
        tick.landing = addMoveBall(*cell);
        endShot(tick);
    }
}

void EggRules::checkDanger(float dt, EggTick& tick) {
    const DangerLine::News news = dangerLine.act(dt, field.getY() < geometry.ropeY + geometry.ropeHeight);
    tick.dangerBegan = news == DangerLine::News::Crossed;
    tick.ended = news == DangerLine::News::TimeUp;
    if (!tick.ended)
        return;

    // Leaving Playing makes later calls of act return an empty tick, so the end is reported once.
    state = EggState::Over;
    bird.loseBall();
    for (const PointGame cell : field.getBalls()) {
        tick.remains.push_back(describe(cell));
        field.at(cell).hide();
    }
}

// A landing

EggLanding EggRules::addMoveBall(PointGame cell) {
    // Row -1 lies below the field. A new lowest row is put in there, and the ball's cell becomes
    // row 0.
    if (cell.y < 0) {
        field.addLowestRow();
        cell.y = 0;
    }
    field.at(cell).takeOver(ballShoot);
    ballShoot.badge.reset();

    EggLanding landing{field.placeOf(cell)};
    const EggField::Cells group = field.findGroup(cell);
    if (group.size() >= kSmallestGroup) {
        eatGroup(group, landing);
        // Three eaten balls with none fallen and no multiplier give (3 + 1) * 10 = 40 points.
        score += landing.score.getNormalBonusScore();
        field.updateArrayBall(colors);
    }
    return landing;
}

void EggRules::eatGroup(const EggField::Cells& group, EggLanding& landing) {
    // Balls outside the group are noted before the removal, and those missing afterwards have
    // fallen: of 17 others, 12 left means 5 fell.
    EggField::Cells others = field.getBalls();
    for (const PointGame cell : group) {
        std::erase(others, cell);
        landing.eaten.push_back(describe(cell));
        if (field.at(cell).isVibrate()) {
            hasDinosaur = true;
            landing.score.bonus += kDinosaurPoints;
        }
        // The bonus is set before getMul is read below, so a badge can count for the very group it
        // was in.
        if (const auto badge = std::exchange(field.at(cell).badge, std::nullopt))
            bonusEffect.setIdBonus(*badge);
    }

    field.removeBall(group.front());
    // describe reads these cells after the removal, so removeBall has to leave their colour in
    // place.
    for (const PointGame cell : others)
        if (!field.getBall(cell))
            landing.fallen.push_back(describe(cell));

    landing.score.eaten = static_cast<int>(landing.eaten.size());
    landing.score.fallen = static_cast<int>(landing.fallen.size());
    landing.score.multiplier = bonusEffect.getMul();
}

LooseEgg EggRules::describe(PointGame cell) {
    return {field.at(cell).color, field.placeOf(cell), field.at(cell).isVibrate()};
}

// The cannon

void EggRules::fire(float angle) {
    // Replaces any shot still in flight, so the caller has to check isShooting first.
    shot.emplace(geometry, angle);
    shooting = true;
}

void EggRules::endShot(EggTick& tick) {
    shot.reset();
    ballShoot.hide();
    // True if the next ball arrived during the flight and was waiting for this moment.
    tick.reloaded = std::exchange(isWaitNext, false);
    if (tick.reloaded)
        delayReturn();
}

bool EggRules::callbackNextBall() {
    isWaitNext = shot.has_value();
    if (!isWaitNext)
        delayReturn();
    return !isWaitNext;
}

void EggRules::delayReturn() {
    // The next ball moves up before its successor is drawn, and a badge goes to that successor, so
    // it is fired one reload later.
    ballShoot.takeOver(ballNext);
    ballNext = {getRandomIndex(colors)};
    if (hasDinosaur)
        makeBonus();
    shooting = false;
}

// While a ball in the field has a badge, hasDinosaur stays set and the next reload tries again.
void EggRules::makeBonus() {
    if (std::ranges::any_of(field.getBalls(), [this](PointGame cell) { return field.at(cell).badge.has_value(); }))
        return;
    ballNext.badge = drawBonus();
    hasDinosaur = false;
}

// For draws spread evenly from 0 to 1, the chances are 15% quintuple, 20% quadruple and 25%
// triple. The other 40% is double, unless the rows are low: then a second draw turns 30% of it,
// 12% overall, into a push-back.
EggBonus EggRules::drawBonus() const {
    const float draw = getRandom();
    if (draw >= 0.85f)
        return EggBonus::Quintuple;
    if (draw >= 0.65f)
        return EggBonus::Quadruple;
    if (draw >= 0.4f)
        return EggBonus::Triple;
    const bool areRowsLow = field.getY() < 0.35f * geometry.view.height;
    return areRowsLow && getRandom() > 0.7f ? EggBonus::PushBack : EggBonus::Double;
}

} // namespace kavrin
