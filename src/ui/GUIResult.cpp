/*
 * Shows how a game ended and starts the next one. The build lays out the panel once and records a
 * resting place and a wait for each falling element. Every show then resets the counters, picks
 * the look for a best score or a lesser one, and replays the fall from those records, while a
 * repeating schedule moves both counters. New Game shrinks the panel away, and only the end of
 * that animation leaves the stack and restarts the game.
 */
#include "ui/GUIResult.h"

#include "core/GameSound.h"
#include "core/GameUtility.h"
#include "core/JNIUtils.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "skeleton/SkeletalEffects.h"
#include "ui/GUIManager.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

constexpr float kPanelHeightShare = 0.55f;
constexpr float kRowSpacing = 50;
constexpr Size kBoxSize{150, 50};

constexpr float kPanelTime = 0.5f;
constexpr float kDropHeight = 100;
constexpr float kDropTime = 0.7f;
constexpr float kBadgeWait = 1.5f;
constexpr float kBadgeTime = 0.5f;
constexpr float kCountInterval = 0.1f;
constexpr float kCountSteps = 20;

} // namespace

// Build

void GUIResult::initGUI() {
    const Size view = getContentSize();
    const Size size{0.8f * view.width, 0.76f * view.width};
    const Vec2 centre = view.at(0.5f, kPanelHeightShare);

    chest = addEffect(*this, "Chest", centre + size.at(0, 0.5f));
    chest->gotoAndPlay("1");

    panel = add<NineSlice>("480_800/bgDialog.png");
    panel->setContentSize(size);

    iconResult = panel->add<GameImage>("iconCongrat.png", From::File);
    addDrop(*iconResult, 0.9f * size.height, 0.5f);

    // The rows hang from the lower edge of the icon, 50 apart. The waits shrink downwards, from
    // 0.5 for the icon to 0 for the button, so the lowest element lands first.
    const float firstRow = iconResult->getPositionY() - iconResult->getHeight() / 2;
    const float lastRow = firstRow - 3 * kRowSpacing;
    addCaption("SCORE", firstRow, 0.4f);
    scoreCounter.text = addBox("480_800/bgScore1.png", firstRow - kRowSpacing, 0.3f);
    addCaption("BEST", firstRow - 2 * kRowSpacing, 0.2f);
    bestCounter.text = addBox("480_800/bgBest.png", lastRow, 0.1f);

    addDrop(addButton(Button::NewGame, "btnNewGameBig.png", From::File, panel.get())->getImage(), 0.15f * size.height,
            0);

    iconNewBest = panel->add<Sprite>("480_800/iconNewBest.png");
    iconNewBest->setPosition(0.83f * size.width, lastRow);

    fireworks = addEffect(*this, "fire_work", centre + size.at(0, 0.6f));
}

void GUIResult::addCaption(std::string_view caption, float y, float wait) {
    const auto label = panel->add<GameText>(caption, 18);
    label->setOutline(kCaptionOutline, 1);
    addDrop(*label, y, wait);
}

Ref<GameText> GUIResult::addBox(std::string_view picture, float y, float wait) {
    const auto box = panel->add<NineSlice>(picture);
    box->setContentSize(kBoxSize);
    addDrop(*box, y, wait);
    auto text = box->add<GameText>("0", 25);
    text->setPosition(kBoxSize.at(0.5f, 0.53f));
    return text;
}

// The panel needs its size before this, as the place is centred on its width.
void GUIResult::addDrop(Node& node, float y, float wait) {
    node.setPosition(panel->getContentSize().width / 2, y);
    drops.push_back({&node, node.getPosition(), wait});
}

// Show

void GUIResult::showGUI(int score, int best) {
    GUIManager::getInstance().showGui(*this);
    closing = false;

    scoreCounter.start(score);
    bestCounter.start(best);
    schedule("updateResult", kCountInterval, [this] { updateResult(); });

    celebrate(score == best);
    dropIn();
    // The ad comes either now or at the release of the button, where the test is the opposite one.
    if (Navigation::isLevelScreenVisible())
        JNIUtils::showAdsFull();
}

void GUIResult::dropIn() {
    const Size view = getContentSize();
    panel->setPosition(view.at(0.5f, 1.1f));
    // A finished close has left the panel at scale 0, so each show has to set it again.
    panel->setScale(1, 0.7f);
    panel->runAction(backOut(moveTo(kPanelTime, view.at(0.5f, kPanelHeightShare))));
    panel->runAction(bounceOut(scaleTo(kPanelTime, 1)));

    for (const Drop& drop : drops) {
        drop.node->setPosition(drop.place + Vec2{0, kDropHeight});
        drop.node->runAction(sequence(delay(drop.wait), backOut(moveTo(kDropTime, drop.place))));
    }
}

void GUIResult::celebrate(bool isBest) {
    iconResult->setImage(isBest ? "iconCongrat.png" : "iconGameOver.png", From::File);
    iconNewBest->setVisible(isBest);
    chest->setVisible(isBest);
    fireworks->setVisible(isBest);
    if (!isBest) {
        GameSound::playLose();
        return;
    }

    GameSound::playWin();
    // The badge waits 1.5, which outlasts the last fall, over at 0.5 + 0.7 = 1.2, so it lands on
    // settled rows.
    iconNewBest->setOpacity(0);
    iconNewBest->setScale(10);
    iconNewBest->runAction(
        sequence(delay(kBadgeWait), spawn(exponentialOut(scaleTo(kBadgeTime, 0.5f)), fadeIn(kBadgeTime))));
    fireworks->gotoAndPlay("run");
}

void GUIResult::updateResult() {
    scoreCounter.step();
    bestCounter.step();
}

void GUIResult::Counter::start(int value) {
    target = value;
    shown = 0;
    text->setText("0");
}

// Arrives as soon as a stride or less would remain. For 100 the stride is 5: eighteen steps reach
// 90 and the nineteenth shows 100. The target itself is printed then, since a float cannot hold
// every large integer exactly. A target of 0 arrives at once.
void GUIResult::Counter::step() {
    const auto goal = static_cast<float>(target);
    const float stride = goal / kCountSteps;
    const bool arrived = goal - (shown + stride) <= stride;
    shown = arrived ? goal : shown + stride;
    text->setText(GameUtility::toString(arrived ? target : static_cast<int>(shown)));
}

// Close

void GUIResult::onButtonRelease(int /*id*/, const Touch& /*touch*/) {
    // Further releases during the closing animation do nothing; a second run would restart the
    // game twice.
    if (std::exchange(closing, true))
        return;
    GameSound::playClick();
    panel->runAction(sequence(backIn(scaleTo(kPanelTime, 0)), call([this] { hideGUI(); })));
    if (!Navigation::isLevelScreenVisible())
        JNIUtils::showAdsFull();
}

// The manager calls the base's `hideGUI`, which is not virtual, so this one runs only from the
// closing animation.
void GUIResult::hideGUI() {
    GUIManager::getInstance().removeFromListGui(*this);
    Navigation::restartVisibleGame();
}

} // namespace kavrin
