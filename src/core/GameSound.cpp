/*
 * Turns game events into sound files and hands them to the audio engine. Each effect function goes
 * through `play`, which tests the player's setting and the hush, so callers need to test neither.
 * `loadSound` builds its paths with the same `fileOf`, so a preloaded name and a played name meet
 * on the same file. The two numbered series cap their number before it becomes part of a name.
 */
#include "core/GameSound.h"

#include "core/GameClient.h"
#include "core/Hush.h"
#include "core/Namespace.h"
#include "engine/audio/Audio.h"

#include <fmt/core.h>

#include <algorithm>

namespace kavrin::GameSound {

namespace {

// The highest number in the drop series.
constexpr int kLastDrop = 6;
constexpr int kLastEat = 7;

// Takes the bare name, without folder or extension: "jump" gives "sounds/mobile/jump.mp3".
std::string fileOf(std::string_view name) {
    return fmt::format("sounds/mobile/{}.mp3", name);
}

// The setting is read at each call, so a change counts from the next effect on. `game` must be set
// before the first one.
void play(std::string_view name) {
    if (game->music && !Hush::isOn())
        audio().play(fileOf(name));
}

} // namespace

// Asks neither the setting nor the hush: preloading makes no sound, and the effects are then ready
// if the sound is turned on later. A name here must match the one its play function uses, or the
// preload does nothing for it.
void loadSound() {
    for (const char* name : {"ButtonClick",
                             "jump",
                             "bom1",
                             "Lose",
                             "jumpBonus",
                             "Win",
                             "quarnel_sfx_scorebin_2",
                             "quarnel_sfx_scorebin_3",
                             "quarnel_sfx_scorebin_4",
                             "quarnel_sfx_scorebin_5",
                             "quarnel_sfx_scorebin_6",
                             "TimeCountDown",
                             "bomb",
                             "start",
                             "otherScore",
                             "playerJoin",
                             "playerOut",
                             "thunder",
                             "BreakEgg",
                             "EggLands"})
        audio().preload(fileOf(name));
}

// clang-format off
void playClick()       { play("ButtonClick"); }
void playChooseBall()  { play("jump"); }
void playFail()        { play("bom1"); }
void playMove()        { play("jumpBonus"); }
void playLose()        { play("Lose"); }
void playWin()         { play("Win"); }
// The file numbers run one ahead of the function numbers: 1 to 5 play files 2 to 6.
void playScore1()      { play("quarnel_sfx_scorebin_2"); }
void playScore2()      { play("quarnel_sfx_scorebin_3"); }
void playScore3()      { play("quarnel_sfx_scorebin_4"); }
void playScore4()      { play("quarnel_sfx_scorebin_5"); }
void playScore5()      { play("quarnel_sfx_scorebin_6"); }
// Shares the last file of the series with `playScore5`.
void playScore6()      { play("quarnel_sfx_scorebin_6"); }
void playOtherScore()  { play("otherScore"); }
void playTime()        { play("TimeCountDown"); }
// The same file as `playTime`, so a change to that file is heard in both places.
void playCountDown()   { play("TimeCountDown"); }
void playStart()       { play("start"); }
void playerUserJoin()  { play("playerJoin"); }
void playerUserOut()   { play("playerOut"); }
void playThunder()     { play("thunder"); }
void playLevelUp()     { play("levelUp"); }
void playBomb()        { play("bomb"); }
void playBreakEgg()    { play("BreakEgg"); }
void playEggLands()    { play("EggLands"); }
void playUpNumber()    { play("upNumber"); }
void playNewNumber()   { play("newNumber"); }
void playHit()         { play("hit"); }
void playEat()         { play("eat"); }
void playFirework()    { play("fireworks"); }
void playBombGuess()   { play("bombGuess"); }
void playBombUnGuess() { play("bombUnguess"); }
void playOpenCell()    { play("openCell"); }
// clang-format on

void playDrop(int number) {
    // 3 plays "drop3" and 9 plays "drop6". Only the top is capped, so the caller must not go below
    // the start of the series.
    play(fmt::format("drop{}", std::min(number, kLastDrop)));
}

void playEat(int number) {
    // The 0 is part of the pattern and fits because the cap has one digit: 4 gives "seed_3_04", 12
    // gives "seed_3_07".
    play(fmt::format("seed_3_0{}", std::min(number, kLastEat)));
}

} // namespace kavrin::GameSound
