/*
 * Stretches its picture to the view's width, keeping the proportions, and puts two labels on it
 * whose places are shares of that width. The labels are empty until setScores is called.
 */
#include "arcade/egg/EggScoreBand.h"

#include "arcade/egg/EggPictures.h"

namespace kavrin {

namespace {

constexpr float kLabelScale = 0.7f;
// As shares of the band's width. The buttons begin where the best score must end.
constexpr float kScoreStart = 0.02f;
constexpr float kBestStart = 0.3f;
// The score ends at 0.02 + 0.26 = 0.28 at the latest, just short of the best score's start.
constexpr float kScoreRoom = 0.26f;
constexpr float kBestRoom = 0.32f;

} // namespace

EggScoreBand::EggScoreBand(Size view) : Sprite(EggPictures::named("upwall")) {
    Sprite::setContentSize(getContentSize() * (view.width / getContentSize().width));
    setAnchorPoint({0, 0});
    setPositionY(view.height - getContentSize().height);
    labelScore = addLabel(kScoreStart);
    labelHighscore = addLabel(kBestStart);
}

Ref<LabelBM> EggScoreBand::addLabel(float across) {
    auto label = add<LabelBM>("", FontType::Normal80);
    label->setAnchorPoint({0, 0});
    label->setPosition(getContentSize().at(across, 0.1f));
    return label;
}

void EggScoreBand::setScores(int score, int best) {
    labelScore->setText("Score: " + std::to_string(score));
    labelHighscore->setText("Highscore: " + std::to_string(best));

    const float width = getContentSize().width;
    // Both labels share the smallest scale, so they match: in a band 1000 wide, a best score 640
    // wide gives 320 / 640 = 0.5.
    const float fitting = std::min(
        {kLabelScale, kScoreRoom * width / labelScore->getWidth(), kBestRoom * width / labelHighscore->getWidth()});
    labelScore->setScale(fitting);
    labelHighscore->setScale(fitting);
}

} // namespace kavrin
