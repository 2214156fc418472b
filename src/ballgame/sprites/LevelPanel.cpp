/*
 * Shows the level's title and two bars, reading the run's numbers afresh from `LevelRun` and
 * `game` at each call. The panel itself remembers just the second that ticked last. `showLevel`
 * sets the texts that stay fixed for a level and refreshes the time row; the score bar and the
 * points left wait for `showScore`.
 */
#include "ballgame/sprites/LevelPanel.h"

#include "ballgame/board/LevelRun.h"
#include "core/CStringUtils.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

namespace kavrin {

namespace {

constexpr Color kTitleColor{255, 217, 94};
constexpr Color kTextColor{247, 233, 187};
constexpr Color kTextOutline{131, 73, 52};
constexpr Color kTrackTint{200, 200, 200};
/// Lets the dark ground through, as the text on the bar is light.
constexpr int kTrackOpacity = 50;
constexpr float kWarningSeconds = 15;
constexpr float kBlinkTime = 0.1f;
constexpr float kScoreFillTime = 0.2f;

} // namespace

LevelPanel::LevelPanel(float titleY, float titleGap) {
    const Vec2 titlePlace{viewSize().width / 2, titleY};
    add<Sprite>(sheetFrame("bgLevelTitle.png"))->setPosition(titlePlace);
    titleText = createText("", titlePlace, kTitleColor);
    timeRow = addRow("Time ", titleY - titleGap, {31, 165, 245});
    // The score row is placed by the height of the time bar, so the time row must be built first.
    scoreRow = addRow("Score ", titleY - titleGap - 1.2f * timeRow.bar->getContentSize().height, {31, 165, 250});
}

LevelPanel::Row LevelPanel::addRow(std::string_view caption, float y, Color tint) {
    const Picture picture = sheetFrame("bgProgress.png");
    const Vec2 centre{viewSize().width / 2, y};
    const float width = 0.7f * viewSize().width;
    // Track and bar share place and width, so the bar exactly covers the track as it fills. Only
    // the width is stretched; the height stays the picture's own.
    const auto lay = [&](Sprite& part, Color color) {
        part.setScaleX(width / part.getContentSize().width);
        part.setPosition(centre);
        part.setColor(color);
    };
    const auto track = add<Sprite>(picture);
    lay(*track, kTrackTint);
    track->setOpacity(kTrackOpacity);
    const auto bar = add<ProgressBar>(picture, FillFrom::Left);
    lay(*bar, tint);

    // The bar reaches 0.5 of its width from the centre, so the caption and the total are centred a
    // tenth of the width beyond its ends.
    const Vec2 aside{0.6f * width, 0};
    createText(caption, centre - aside, kTextColor);
    // Follows the member order of `Row`: the amount left is centred on the bar, the whole amount
    // stands to the right.
    return {bar, createText("", centre, kTextColor), createText("", centre + aside, kTextColor)};
}

Ref<GameText> LevelPanel::createText(std::string_view content, Vec2 place, Color tint) {
    auto text = add<GameText>(content, 20);
    text->setPosition(place);
    text->setColor(tint);
    text->setOutline(kTextOutline, 1);
    return text;
}

void LevelPanel::showLevel() {
    const LevelData& level = LevelRun::getLevel();
    std::string title = localizedString("NUM_BALL_EAT");
    // Levels count from 0 in the code and from 1 in the title.
    CStringUtils::replaceAll(title, "%level", std::to_string(game->currentLevel + 1));
    CStringUtils::replaceAll(title, "%ball", std::to_string(level.lineLength));
    titleText->setText(title);
    timeRow.whole->setText(GameUtility::standardizeNumber(level.timeLimit) + "s");
    scoreRow.whole->setText(GameUtility::standardizeNumber(LevelRun::getOwnTarget()));

    // The last run may have ended during its warning. Forgetting the tick lets the next warning
    // start its own blinking, and the full opacity is needed because the blinking can be stopped
    // in the middle of a fade.
    lastTick.reset();
    timeRow.bar->stopAllActions();
    timeRow.bar->setOpacity(255);
    showTime();
}

void LevelPanel::showScore() {
    const int pointsLeft = LevelRun::getPointsLeft();
    const auto target = static_cast<float>(LevelRun::getOwnTarget());
    // With a target of 200 and 50 points left the bar goes to 75 percent. The fraction is dropped,
    // so 1 point left gives 99 and not 99.5.
    const float percent = std::trunc((target - static_cast<float>(pointsLeft)) / target * 100);
    scoreRow.bar->runNamedAction("fill", progressTo(kScoreFillTime, percent));
    scoreRow.left->setText(pointsLeft > 0 ? std::to_string(pointsLeft) + " Point" : "0");
}

void LevelPanel::showTime() {
    const float used = game->saveTime / static_cast<float>(LevelRun::getLevel().timeLimit);
    // The tint runs from green to red as time is used up. Halfway, red is 197.5 and green 157.5
    // before `toChannel` makes channel values of them.
    timeRow.bar->setColor({toChannel(255 * used + 70), toChannel(255 * (1 - used) + 30), 35});
    timeRow.bar->setPercent(100 * used);
    // Whole seconds only, so 0.9 reads as "0s", and time beyond the limit also stays at "0s".
    timeRow.left->setText(std::to_string(static_cast<int>(std::max(LevelRun::getSecondsLeft(), 0.0f))) + "s");
}

void LevelPanel::warnOfLastSeconds() {
    if (LevelRun::getSecondsLeft() >= kWarningSeconds)
        return;
    // An empty `lastTick` means that the warning has not begun, so the endless blinking is started
    // once. This test must come before the exchange below, which fills it.
    if (!lastTick)
        timeRow.bar->runAction(forever(sequence(fadeOut(kBlinkTime), fadeIn(kBlinkTime))));
    // Lets this be called as often as one likes: 14.9 and 14.2 both cut to 14 and tick once, and
    // 13.9 ticks again. The first call ticks too, as an empty optional differs from every number.
    if (const auto second = static_cast<int>(LevelRun::getSecondsLeft()); std::exchange(lastTick, second) != second)
        GameSound::playTime();
}

} // namespace kavrin
