#pragma once

#include "core/BombLevel.h"
#include "core/LevelData.h"
#include "core/PlayerInfo.h"
#include "core/TopData.h"
#include "core/TutorialData.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

class JsonValue;

/// Everything that outlives a screen. Screens use the fields directly; most mirror the stored key of the same name, and
/// whoever changes one of those stores it too. Boards hold their cells row by row, the bottom row first.
class GameClient {
public:
    using LineBoard = std::array<int, 9 * 9>;
    using LargeBoard = std::array<int, 11 * 11>;

    static constexpr int kSkinCount = 6;
    /// As a value of `typeBallNew`, plays the classic game on the old-look screen.
    static constexpr int kOldLookSkin = 6;
    static constexpr int kSlotCount = 6;
    static constexpr float kSmallestBall = 0.6f;
    static constexpr float kLargestBall = 0.9f;

    /// Makes a new game client with nothing loaded and points `game` at it. It lives as long as the services.
    static GameClient& create();

    // These five name the screens, and so are defined in app/.
    void init();
    void initGame();
    void loadShaders();
    void update(float dt);
    void endGame();

    // Launch
    void loadPreferences();
    /// A stored map that is not the nine colours once each is reset.
    void loadColor();
    void resetColor();
    /// Raises and stores `countPlayAllTime`, and reports the skin of a player who has scored.
    void countLaunch();
    /// Learns who the player is and how they ranked last time, and asks the server for their entries.
    void startScoreClient();

    // Each loader reads what its game needs just before it opens. A damaged save is dropped, in the store too.
    void loadPlayNormal();
    void loadPlayTime();
    void loadPlayExtra();
    void loadPlayChallenge();
    void loadPlayLevel();
    void loadSave();
    void loadBlock();
    void loadTwenty();
    void loadEgg();
    void loadBubble();
    void loadBomb();

    // The score server; replies arrive in later frames.
    static std::string_view getGameId(ScoreMode mode);
    /// An unknown id counts as the block mode's.
    static ScoreMode getGameCode(std::string_view gameId);
    void getTop(ScoreMode mode);
    void getMyTop(ScoreMode mode);
    void insertTop(ScoreMode mode, const std::string& name, const std::string& scoreText);
    /// Submits the mode's best score if the server knows the player but not that score; else fetches a missing list.
    void pushOneTop(ScoreMode mode);
    bool haveTop() const { return myTops[ScoreMode::Normal].position >= 0; }

    /// The end of a rewarded video; a result of 1 or more means that it was watched.
    void onReward(int result);
    /// Who leads the battle: 0 the player, 1 the opponent, -1 neither.
    int getBiggerId() const;
    /// The `highscore` field of the mode.
    int& bestScore(ScoreMode mode);
    /// The skin that balls are drawn in, always below `kSkinCount`.
    int getBallSkin() const { return typeBallNew == kOldLookSkin ? 0 : typeBallNew; }

    // The app
    /// Seconds that the last frame took.
    float frameDelta = 0;
    /// Sound effects are on.
    bool music = false;
    bool showLanguage = false;
    bool showSetting2 = false;
    int countPlayAllTime = 0;
    bool tutorialActive = false;
    int tutorialStep = 0;
    TutorialTable tutorialTable;

    // The look of the balls
    int typeBallNew = 0;
    /// A ball of colour c is drawn in picture colour `colorMap[c - 1]`; the last two are out of play.
    std::array<int, 9> colorMap{};
    float scaleBall = 0;
    float brightBall = 0;
    bool showAnimation2 = false;

    // Classic and timed
    bool isPlayingNormal = false;
    LineBoard normalBoard{};
    int score = 0;
    int highscore = 0;
    bool isPlayingTime = false;
    LineBoard timeBoard{};
    int scoreTime = 0;
    int highscoreTime = 0;
    int numUndo = 0;
    /// Seconds spent on the line ball screens.
    float timePlay = 0;
    std::array<LineBoard, kSlotCount> slotBoards{};
    /// -1 for an empty slot.
    std::array<int, kSlotCount> slotScores{};
    std::array<std::string, kSlotCount> slotDates;

    // Large board
    bool isPlayingExtra = false;
    LargeBoard extraBoard{};
    int scoreExtra = 0;
    int highscoreExtra = 0;

    // Levels
    std::array<LevelData, kLevelCount> levelTable;
    /// An index of `levelTable`, or -1.
    int currentLevel = 0;
    bool isPlayingLevel = false;
    /// Only the first `boardSize` × `boardSize` values count.
    LargeBoard levelBoard{};
    int scoreLevel = 0;
    int highscoreLevel = 0;
    /// Seconds played in the current level.
    float saveTime = 0;
    int levelEndCount = 0;

    // Block mode
    bool isPlayingChallenge = false;
    LineBoard challengeBoard{};
    int scoreChallenge = 0;
    int highscoreChallenge = 0;
    int numNoBrick = 0;
    int targetSpecial = 0;

    // Battle
    PlayerInfo selfPlayer;
    PlayerInfo otherPlayer;
    /// As at launch; `selfPlayer` has the running counts.
    int tickets = 0;
    int numWin = 0;
    int numLose = 0;

    // Number puzzles
    int highscorePop = 0;
    bool firstTimeTwenty = false;
    int saveScoreTwenty = 0;
    /// The best score, and the highest tile ever made.
    int highscoreSumTwenty = 0;
    int highscoreTwenty = 0;
    int numPlayTwenty = 0;

    // Bubble game
    bool showHelpBubble = false;
    bool isPlayingBubble = false;
    std::array<int, 9 * 5> bubbleBoard{};
    /// The next bubbles, then zeros.
    std::array<int, 5> bubbleRand{};
    int scoreBubble = 0;
    int highscoreBubble = 0;
    int numPlayBubble = 0;

    // Bomb finder
    bool showHelpBomb = false;
    /// Seconds played in the saved game; 0 when there is none.
    int currentTime = 0;
    /// An index of `kBombLevels`.
    int currentMode = 0;
    /// 1 for a bomb.
    BombGrid bombMap{};
    /// 1 opened, 2 flagged, anything else closed.
    BombGrid bombCells{};
    /// Seconds; 0 for a level never won.
    std::array<int, kBombLevels.size()> bestTime{};
    int numPlayBomb = 0;

    // Block puzzle and egg shooter
    std::array<int, 8 * 8> blockBoard{};
    bool blockResume = false;
    int highscoreBlock = 0;
    int numPlayBlock = 0;
    int scoreEndless = 0;
    int numPlayEgg = 0;

    // Top lists
    std::string deviceId;
    std::string namePlayer;
    PerScoreMode<std::vector<TopData>> topLists;
    PerScoreMode<TopData> myTops;
    /// As at launch; -1 for none.
    PerScoreMode<int> previousRanks;
    /// A name was just entered, and the player waits to hear that it arrived.
    bool nameInputDone = false;

    // Remote configuration and country
    /// 0 no update, 1 a forced one, 2 an offered one.
    int updateGame = 0;
    std::string urlUpdate;
    /// 0 until an update request has once been passed over.
    int countUpdate = 0;
    /// When not 0, boards start out with animal pictures.
    int fakeApp = 0;
    int isNeedIP = 0;
    bool isRussia = false;
    std::string countryCode;

    // Ads
    bool adsStarted = false;
    int idAdsBanner = 1;
    int idAdsFull = 1;
    /// Seconds since the last full-screen ad.
    float interstitialTimer = 0;
    int rewardCount = 0;
    int rewardFailCount = 0;

private:
    void loadLook();
    void loadLineModes();
    void loadBattleRecord();
    void loadRemoteSettings();
    /// Empties one save slot, in the store too.
    void resetSave(int slot);

    using ScoreReplyHandler = void (GameClient::*)(ScoreMode mode, const JsonValue& reply);
    void askScoreServer(const std::string& query, ScoreMode mode, ScoreReplyHandler handler);
    void onSubmitted(ScoreMode mode, const JsonValue& reply);
    void onTopList(ScoreMode mode, const JsonValue& reply);
    void onOwnEntry(ScoreMode mode, const JsonValue& reply);
};

/// The game client of this run.
extern GameClient* game;

} // namespace kavrin
