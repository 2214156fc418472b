/*
 * Declares the stored values as constants, and numbered series as functions that take the index. A
 * key's type selects the matching `load` or `store` overload, so a value is read and written as
 * the same type everywhere. Its kind sets the floor: a `countKey` loads no lower than 0, a
 * `markerKey` no lower than -1, and a plain `IntKey` lets larger negative numbers through. The
 * quoted name is what finds a value in the store, so renaming one makes players' saved values read
 * as the default.
 */
#pragma once

#include "core/Key.h"

/// Every key of the settings store, with its type and default.
namespace kavrin::keys {

// The player and the app
inline constexpr BoolKey music{"music", true};
// A flag without a second argument is false until stored.
inline constexpr BoolKey showLanguage{"showLanguage"};
// A plain integer, so a negative stored number is not raised to 0; check the range before using it
// as an index.
inline constexpr IntKey language{"language", 0};
inline constexpr TextKey namePlayer{"namePlayer"};
inline constexpr IntKey countPlayAllTime = countKey("countPlayAllTime");
inline constexpr BoolKey showSetting2{"showSetting2"};
inline constexpr IntKey countUpdate = countKey("countUpdate");
// Starts at 1, unlike its neighbours.
inline constexpr IntKey idAdsBanner{"idAdsBanner", 1};
inline constexpr IntKey isNeedIP{"isNeedIP", 0};
inline constexpr BoolKey isRussia{"isRussia"};
// Mode 2 reads "top2", and -1 means nothing is stored. The mode itself must not be -1, which
// `KeyName` takes as no index and would give plain "top".
constexpr IntKey top(int mode) {
    return markerKey({"top", mode});
}

// The look of the balls
inline constexpr IntKey typeBallNew{"typeBallNew", 0};
inline constexpr TextKey arrayBall{"arrayBall"};
// A size of three quarters until stored. Like every `FloatKey` it can't load below 0.
inline constexpr FloatKey scaleBall{"scaleBall", 0.75f};
inline constexpr FloatKey brightBall{"brightBall", 1.0f};
inline constexpr BoolKey showAnimation2{"showAnimation2"};

// Classic and timed
inline constexpr BoolKey isPlayingNormal{"isPlayingNormal"};
// Each mode below has its own set of flags, board text and scores, so a game left in one is not
// overwritten by playing another.
inline constexpr BoolKey loadPlayNormal{"loadPlayNormal"};
inline constexpr TextKey dataNormal{"dataNormal"};
inline constexpr IntKey score = countKey("score");
inline constexpr IntKey highscore = countKey("highscore");
inline constexpr BoolKey isPlayingTime{"isPlayingTime"};
inline constexpr BoolKey loadPlayTime{"loadPlayTime"};
inline constexpr TextKey dataTime{"dataTime"};
inline constexpr IntKey scoreTime = countKey("scoreTime");
inline constexpr IntKey highscoreTime = countKey("highscoreTime");
// Three until stored. Not a `countKey`, so a negative number would load as it is.
inline constexpr IntKey numUndo{"numUndo", 3};
// A slot is spread over three keys with the same number: slot 1 is "arrayScoreSave1",
// "arrayDataSave1" and "arrayDate1". Store them together, or the parts will describe different
// games. The -1 of an unused slot stays distinct from a saved score of 0.
constexpr IntKey arrayScoreSave(int slot) {
    return markerKey({"arrayScoreSave", slot});
}
constexpr TextKey arrayDataSave(int slot) {
    // The inner braces build the name. Without them the slot would land in `fallback`, which takes
    // no integer.
    return {{"arrayDataSave", slot}};
}
constexpr TextKey arrayDate(int slot) {
    return {{"arrayDate", slot}};
}

// Large board
inline constexpr BoolKey isPlayingExtra{"isPlayingExtra"};
inline constexpr BoolKey loadPlayExtra{"loadPlayExtra"};
inline constexpr TextKey dataExtra{"dataExtra"};
inline constexpr IntKey scoreExtra = countKey("scoreExtra");
inline constexpr IntKey highscoreExtra = countKey("highscoreExtra");

// Levels
inline constexpr BoolKey isPlayingLevel{"isPlayingLevel"};
inline constexpr BoolKey loadPlayLevel{"loadPlayLevel"};
inline constexpr TextKey dataLevel{"dataLevel"};
inline constexpr IntKey scoreLevel = countKey("scoreLevel");
inline constexpr IntKey highscoreLevel = countKey("highscoreLevel");
// -1 when there is none, which keeps level 0 usable as a real level.
inline constexpr IntKey currentLevel = markerKey("currentLevel");
inline constexpr FloatKey saveTime{"saveTime"};

// Block mode
inline constexpr BoolKey isPlayingChallenge{"isPlayingChallenge"};
inline constexpr BoolKey loadPlayChallenge{"loadPlayChallenge"};
inline constexpr TextKey dataChallenge{"dataChallenge"};
inline constexpr IntKey scoreChallenge = countKey("scoreChallenge");
inline constexpr IntKey highscoreChallenge = countKey("highscoreChallenge");
inline constexpr IntKey numNoBrick = countKey("numNoBrick");
// Starts at 20; a stored 0 still loads as 0, since the default only stands in for a missing value.
inline constexpr IntKey targetSpecial = countKey("targetSpecial", 20);

// Battle
inline constexpr IntKey numWin = countKey("numWin");
inline constexpr IntKey numLose = countKey("numLose");
// Five at first. This and `numTicketNew` are separate entries, so changing one leaves the other
// alone.
inline constexpr IntKey numTicket = countKey("numTicket", 5);
inline constexpr IntKey numTicketNew = countKey("numTicketNew", 5);

// Drop game
inline constexpr BoolKey isTutorial{"isTutorial", true};
inline constexpr TextKey dataMerge{"dataMerge"};
// The score of the saved game, apart from the best score below, so that restoring one can't alter
// the other.
inline constexpr IntKey saveScoreMerge = countKey("saveScoreMerge");
inline constexpr IntKey highscoreMerge = countKey("highscoreMerge");

// Pop game
inline constexpr TextKey dataPop{"dataPop"};
// Starts at 3, while the floor stays 0: a smaller stored number is not raised to 3.
inline constexpr IntKey maxNum = countKey("maxNum", 3);
inline constexpr IntKey numBomb = countKey("numBomb", 1);
inline constexpr IntKey saveScorePop = countKey("saveScorePop");
inline constexpr IntKey highscorePop = countKey("highscorePop");

// Twenty game
inline constexpr BoolKey firstTimeTwenty{"firstTimeTwenty", true};
inline constexpr IntKey currentRowTwenty = markerKey("currentRowTwenty");
// -1 while nothing is stored, so test for it before using this as a number on a tile.
inline constexpr IntKey maxNumberTwenty = markerKey("maxNumberTwenty");
inline constexpr FloatKey timeTwenty{"timeTwenty"};
inline constexpr IntKey saveScoreTwenty = countKey("saveScoreTwenty");
// Starts at 5, whereas `highscoreTwenty` starts at 0.
inline constexpr IntKey highscoreSumTwenty = countKey("highscoreSumTwenty", 5);
inline constexpr IntKey highscoreTwenty = countKey("highscoreTwenty");
inline constexpr IntKey numPlayTwenty = countKey("numPlayTwenty");
// One entry for each cell: cell 12 is "numTwenty12", and -1 means the cell has no number. A board
// is therefore many stores, which a `TurnWrite` can bring into the file as one.
constexpr IntKey numTwenty(int cell) {
    return markerKey({"numTwenty", cell});
}

// Bubble game
inline constexpr BoolKey showHelpBubble{"showHelpBubble", true};
inline constexpr BoolKey isPlayingBubble{"isPlayingBubble"};
inline constexpr TextKey dataBubble{"dataBubble"};
// Kept as text because an integer would lose leading zeros. A fresh store gives five characters,
// not an empty text.
inline constexpr TextKey saveRandBubble{"saveRandBubble", "00000"};
inline constexpr IntKey scoreBubble = countKey("scoreBubble");
inline constexpr IntKey highscoreBubble = countKey("highscoreBubble");
inline constexpr IntKey numPlayBubble = countKey("numPlayBubble");

// Bomb finder
inline constexpr BoolKey showHelpBomb{"showHelpBomb", true};
inline constexpr IntKey currentTime = countKey("currentTime");
// A plain integer, so a reader must be ready for values below 0.
inline constexpr IntKey currentMode{"currentMode", 0};
inline constexpr TextKey arrBomb{"arrBomb"};
inline constexpr TextKey arrCell{"arrCell"};
inline constexpr IntKey numPlayBomb = countKey("numPlayBomb");
// Gives 0, not -1, before a time is stored. A test for a shorter time must treat that 0 apart,
// since no positive time is below it.
constexpr IntKey bestTime(int level) {
    return countKey({"bestTime", level});
}

// Block puzzle and egg shooter
inline constexpr IntKey highscoreBlock = countKey("highscoreBlock");
inline constexpr IntKey numPlayBlock = countKey("numPlayBlock");
inline constexpr IntKey scoreEndless = countKey("scoreEndless");
inline constexpr IntKey numPlayEgg = countKey("numPlayEgg");

// Written for other editions that share the store; this one never reads them
inline constexpr BoolKey isPlaying{"isPlaying"};
inline constexpr TextKey dataTest{"dataTest"};
inline constexpr IntKey timePlay = countKey("timePlay");
// A different entry from `showSetting2`. Don't turn this name into a series: index 2 would spell
// "showSetting2" and share its value. The same goes for `showAnimation` and `showAnimation2`.
inline constexpr BoolKey showSetting{"showSetting"};
inline constexpr BoolKey showNew{"showNew"};
inline constexpr BoolKey showAnimation{"showAnimation"};

} // namespace kavrin::keys
