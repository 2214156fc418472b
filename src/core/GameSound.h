#pragma once

/// Every sound effect of the game. All are silent while the player has the sound off, and under a `Hush`.
namespace kavrin::GameSound {

/// Preloads the effects that are heard most; the others load on their first play.
void loadSound();

void playClick();
void playChooseBall();
void playFail();
void playMove();
void playLose();
void playWin();
void playScore1();
void playScore2();
void playScore3();
void playScore4();
void playScore5();
void playScore6();
void playOtherScore();
void playTime();
void playCountDown();
void playStart();
void playerUserJoin();
void playerUserOut();
void playThunder();
void playLevelUp();
void playBomb();
void playBreakEgg();
void playEggLands();
void playUpNumber();
void playNewNumber();
void playHit();
void playEat();
void playFirework();
void playBombGuess();
void playBombUnGuess();
void playOpenCell();

/// One of a series of sounds; a number past the end of the series plays its last.
void playDrop(int number);
void playEat(int number);

} // namespace kavrin::GameSound
