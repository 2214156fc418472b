/*
 * Creates the game client and fills it from the stored settings. `create` comes first, because it
 * sets the `game` pointer that other code works through. `loadPreferences` follows, replacing
 * values that are out of range, and `countLaunch` then reports from the fields it filled. The
 * boards themselves are not read here, only the flags and scores that go with them.
 */
#include "core/GameClient.h"

#include "core/BuildSettings.h"
#include "core/IntList.h"
#include "core/JNIUtils.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "core/Namespace.h"
#include "engine/base/Service.h"

#include <algorithm>

namespace kavrin {

GameClient* game = nullptr;

namespace {

constexpr std::array kPlainColorMap{0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr float kDimmestBall = 0.7f;
constexpr int kTicketsOnConversion = 10;

// The destructor body runs before `client` is destroyed, so `game` is already null while the
// client's own members go away.
struct GameOwner {
    ~GameOwner() { game = nullptr; }

    GameClient client;
};

} // namespace

GameClient& GameClient::create() {
    game = &service<GameOwner>().client;
    *game = {};
    // Filled in after the assignment above, which puts every field back to its default.
    game->urlUpdate = build::kStorePage;
    for (const ScoreMode mode : kScoreModes)
        game->myTops[mode].mode = mode;
    return *game;
}

void GameClient::loadPreferences() {
    music = load(keys::music);
    showLanguage = load(keys::showLanguage);
    showSetting2 = load(keys::showSetting2);
    highscorePop = load(keys::highscorePop);
    changeLanguage(load(keys::language));
    loadLook();
    loadLineModes();
    loadBattleRecord();
    loadRemoteSettings();
    levelTable = makeLevelTable();
    tutorialTable = makeTutorialTable();
}

void GameClient::loadLook() {
    typeBallNew = load(keys::typeBallNew);
    // The upper bound is inclusive: 6 is no ball skin but stands for the old-look screen, and
    // `getBallSkin` turns it into 0.
    if (typeBallNew < 0 || typeBallNew > kOldLookSkin)
        typeBallNew = keys::typeBallNew.fallback;
    scaleBall = std::clamp(load(keys::scaleBall), kSmallestBall, kLargestBall);
    brightBall = std::clamp(load(keys::brightBall), kDimmestBall, 1.0f);
    showAnimation2 = load(keys::showAnimation2);
    loadColor();
}

void GameClient::loadColor() {
    // Parsing alone is not enough: a map that starts 0, 0, 2 reads well but would draw two ball
    // colours alike. The permutation test also keeps every entry within 0 to 8.
    if (!parseInts(load(keys::arrayBall), colorMap) ||
        !std::is_permutation(colorMap.begin(), colorMap.end(), kPlainColorMap.begin()))
        resetColor();
}

void GameClient::resetColor() {
    colorMap = kPlainColorMap;
    store(keys::arrayBall, joinInts(colorMap));
    flushSettings();
}

void GameClient::loadLineModes() {
    numUndo = load(keys::numUndo);

    isPlayingNormal = load(keys::isPlayingNormal);
    score = load(keys::score);
    highscore = load(keys::highscore);

    isPlayingTime = load(keys::isPlayingTime);
    scoreTime = load(keys::scoreTime);
    highscoreTime = load(keys::highscoreTime);

    isPlayingExtra = load(keys::isPlayingExtra);
    scoreExtra = load(keys::scoreExtra);
    highscoreExtra = load(keys::highscoreExtra);

    isPlayingLevel = load(keys::isPlayingLevel);
    scoreLevel = load(keys::scoreLevel);
    highscoreLevel = load(keys::highscoreLevel);
    saveTime = load(keys::saveTime);
    currentLevel = load(keys::currentLevel);
    // Drops the level in memory only; `loadPlayLevel` finds the -1 later and stores it.
    if (currentLevel >= kLevelCount)
        currentLevel = -1;

    isPlayingChallenge = load(keys::isPlayingChallenge);
    scoreChallenge = load(keys::scoreChallenge);
    highscoreChallenge = load(keys::highscoreChallenge);
    numNoBrick = load(keys::numNoBrick);
    targetSpecial = load(keys::targetSpecial);
}

void GameClient::loadBattleRecord() {
    numWin = load(keys::numWin);
    numLose = load(keys::numLose);
    // A player who used up the tickets of the older count gets new ones, once.
    if (load(keys::numTicket) == 0 && numWin + numLose > 0) {
        // Putting the old count back to its fallback is what ends the conversion. That fallback
        // must not be 0, or the ten tickets would be granted again at the next load.
        store(keys::numTicketNew, kTicketsOnConversion);
        store(keys::numTicket, keys::numTicket.fallback);
        flushSettings();
    }
    // Read after the conversion, so a fresh grant of 10 is already included.
    tickets = load(keys::numTicketNew);

    selfPlayer.wins = numWin;
    selfPlayer.losses = numLose;
    selfPlayer.tickets = tickets;
}

void GameClient::loadRemoteSettings() {
    // One stored number sets the network of both the banner and the full-screen ads.
    idAdsBanner = idAdsFull = load(keys::idAdsBanner);
    countUpdate = load(keys::countUpdate);
    isNeedIP = load(keys::isNeedIP);
    isRussia = load(keys::isRussia);
    if (isRussia)
        JNIUtils::setRussia(true);
}

void GameClient::countLaunch() {
    countPlayAllTime = load(keys::countPlayAllTime) + 1;
    store(keys::countPlayAllTime, countPlayAllTime);
    // Needs `loadPreferences` to have run: before it `highscore` is 0 and the event is left out.
    if (highscore >= 1)
        JNIUtils::sendEvent("type_ball", std::to_string(typeBallNew));
    flushSettings();
}

int GameClient::getBiggerId() const {
    if (selfPlayer.battleScore == otherPlayer.battleScore)
        return -1;
    return selfPlayer.battleScore > otherPlayer.battleScore ? 0 : 1;
}

int& GameClient::bestScore(ScoreMode mode) {
    // The order has to match `kGameIds`, with extra before level. Callers also write through the
    // returned reference, so a swap would put one mode's score into another's field.
    const PerScoreMode<int*> fields{
        {&highscore, &highscoreTime, &highscoreExtra, &highscoreLevel, &highscoreChallenge}};
    return *fields[mode];
}

} // namespace kavrin
