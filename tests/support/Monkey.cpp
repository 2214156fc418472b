/*
 * Drives one game with weighted random deeds and checks after each that the game still holds
 * together. `run` picks a deed, lets some frames pass, compares the best scores and then deals
 * with a quit or a game that was left. Now and then it also clears the screen of overlays, demands
 * a working move and finds a way out. Deeds, places and pauses draw on the one generator, so an
 * added or removed draw changes everything that follows for a given seed.
 */
#include "support/Monkey.h"

#include "core/Keys.h"
#include "core/Navigation.h"
#include "engine/scene/Stage.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace kavrin;

namespace {

constexpr Size kWindows[]{{480, 800}, {480, 1040}, {600, 800}};
constexpr IntKey kBestScores[]{keys::highscore,       keys::highscoreTime,      keys::highscoreExtra,
                               keys::highscoreLevel,  keys::highscoreChallenge, keys::highscoreMerge,
                               keys::highscorePop,    keys::highscoreTwenty,    keys::highscoreSumTwenty,
                               keys::highscoreBubble, keys::highscoreBlock,     keys::scoreEndless};
// Button ids are found by trying them from 0 to this one, so a button with a higher id is not
// pressed by `tapAButton`.
constexpr int kHighestButtonId = 40;
constexpr std::size_t kDeedsRemembered = 25;

/// One in this many deeds is followed by each of these.
constexpr int kReturnOdds = 4;
constexpr int kCheckOdds = 60;

// May be null, when no screen is open.
BaseGUI* topScreen() {
    return GUIManager::getInstance().getLastGui();
}

std::vector<const BaseButton*> touchableButtons() {
    std::vector<const BaseButton*> found;
    for (int id = 0; id <= kHighestButtonId && topScreen(); ++id)
        if (const BaseButton* button = topScreen()->getButton(id); button && button->isTouchable())
            found.push_back(button);
    return found;
}

} // namespace

// The seed also picks the window and a stored setting: seed 4 takes the second window, 480 by
// 1040, and as an even number stores false.
Monkey::Monkey(const Tour& game, unsigned seed)
    : tour(game), random(seed),
      player({.window = kWindows[seed % std::size(kWindows)], .seed = seed, .prepare = [seed] {
                  store(keys::showAnimation2, seed % 2 == 1);
              }}) {
    // The player ticks without drawing, so rendering here puts the drawing code to the test as
    // well. The count goes on across restarts.
    player.afterFrame = [this] {
        ++frames;
        stage().render();
    };
}

void Monkey::run(long frameCount) {
    tour.open(player);
    // A deed can take many frames, so the run may end somewhat past `frameCount`.
    while (frames < frameCount) {
        doSomething();
        // Most deeds follow one another within a few frames.
        player.step(below(3) == 0 ? below(90) : below(4));
        checkBests();
        if (player.hasQuit())
            restart();
        // The chance is one in four, so the monkey also spends some deeds in the menus before it
        // is led back.
        if (!isInGame() && below(kReturnOdds) == 0)
            returnToGame();
        if (isInGame() && below(kCheckOdds) == 0)
            checkAlive();
    }
}

// Deeds

void Monkey::doSomething() {
    // The weights add up to 340, so a move comes up in about 44 of 100 deeds and a restart in one
    // of 170.
    static constexpr Deed kDeeds[]{
        {"move", 150, &Monkey::makeMove},   {"play", 12, &Monkey::playAWhile},
        {"tap", 60, &Monkey::tapAnywhere},  {"button", 30, &Monkey::tapAButton},
        {"drag", 20, &Monkey::drag},        {"hold", 6, &Monkey::hold},
        {"finger", 40, &Monkey::useFinger}, {"keys", 6, &Monkey::useKeysAndWheel},
        {"back", 10, &Monkey::pressBack},   {"background", 4, &Monkey::visitBackground},
        {"restart", 2, &Monkey::restart},
    };
    std::vector<int> weights;
    for (const Deed& deed : kDeeds)
        weights.push_back(deed.weight);
    const Deed& deed = kDeeds[std::discrete_distribution(weights.begin(), weights.end())(random)];

    if (lastDeeds.size() == kDeedsRemembered)
        lastDeeds.erase(lastDeeds.begin());
    // Noted before it is carried out, so that a deed that throws is itself the last in the report,
    // as in "tap@1234".
    lastDeeds.push_back(fmt::format("{}@{}", deed.name, frames));
    (this->*deed.act)();
}

void Monkey::makeMove() {
    if (topScreen() == &tour.screen())
        tour.makeMove(player);
}

/// Gets deep enough into a game to meet its celebrations and its end.
void Monkey::playAWhile() {
    liftFingers();
    // Plays at most 24 moves, and stops early once an overlay or another screen is on top.
    for (int moves = below(25); moves > 0 && topScreen() == &tour.screen(); --moves)
        tour.play(player);
}

void Monkey::tapAnywhere() {
    player.tap(anyPlace());
}

void Monkey::tapAButton() {
    // The check for an empty list also keeps `below` from dividing by zero.
    if (const auto buttons = touchableButtons(); !buttons.empty())
        player.tap(buttons[below(static_cast<int>(buttons.size()))]->getImage());
}

void Monkey::drag() {
    const Vec2 from = anyPlace();
    // The end point ranges from a tenth of the view before its edge to a tenth beyond the opposite
    // one, so some drags leave the screen.
    const Vec2 to = anyPlace() * 1.2f - viewSize().at(0.1f, 0.1f);
    player.drag(from, to, static_cast<float>(below(30)) * Player::kFrameTime);
}

void Monkey::hold() {
    const Vec2 place = anyPlace();
    player.hold(place, static_cast<float>(below(90)) * Player::kFrameTime);
}

/// Leaves a finger down, or moves or lifts it, whatever else goes on meanwhile.
void Monkey::useFinger() {
    const int finger = below(2);
    // The exchange marks the finger as down and tells whether it was so before. A raised finger is
    // pressed; one that is down moves in one case of three and is lifted in the others.
    if (!std::exchange(fingerDown[finger], true)) {
        player.press(anyPlace(), finger);
    } else if (below(3) == 0) {
        player.move(anyPlace(), finger);
    } else {
        player.release(finger);
        fingerDown[finger] = false;
    }
}

void Monkey::useKeysAndWheel() {
    constexpr engine::Key kKeys[]{engine::Key::Digit1, engine::Key::Digit2, engine::Key::Backspace, engine::Key::Enter};
    player.pressKey(kKeys[below(4)]);
    player.type("Ж&");
    player.turnWheel(anyPlace(), below(2) == 0 ? 1 : -1);
}

void Monkey::pressBack() {
    player.pressBack();
}

void Monkey::visitBackground() {
    player.enterBackground();
    // Up to 599 frames, about ten seconds, tick by while the application is in the background.
    player.step(below(600));
    player.enterForeground();
}

void Monkey::restart() {
    player.restart();
    // `Player` keeps both lists across restarts, so they would go on growing through a long run.
    player.sounds.clear();
    player.javaCalls.clear();
    tour.open(player);
}

// Checks

void Monkey::liftFingers() {
    for (int finger = 0; finger < std::ssize(fingerDown); ++finger)
        if (std::exchange(fingerDown[finger], false))
            player.release(finger);
    // The bomb finder's keyboard finger too.
    player.pressKey(engine::Key::Digit2);
}

bool Monkey::isInGame() const {
    return tour.screen().isShown();
}

/// Without a restart, so that the game is entered again as it was left.
void Monkey::returnToGame() {
    liftFingers();
    Navigation::showLobby();
    tour.open(player);
}

/// As a lost player would: Back, and then any button. A close button is not tried every time, as it may lie under a
/// question.
void Monkey::closeOverlays() {
    // Attempt 0 is Back, 1 and 3 the close button if one shows, 2 a random button, 4 a random
    // place. Leaving the game altogether also ends the loop. Forty attempts in vain count as a
    // failure.
    for (int attempt = 0; isInGame() && topScreen() != &tour.screen(); ++attempt) {
        if (attempt == 40)
            fail("an overlay does not close");
        if (attempt == 0)
            pressBack();
        else if (attempt % 2 == 1 && player.showsPicture("btnClose.png"))
            player.tapPicture("btnClose.png");
        else if (attempt % 4 == 0)
            tapAnywhere();
        else
            tapAButton();
        player.wait(0.7f);
    }
}

void Monkey::checkBests() {
    for (const IntKey& key : kBestScores) {
        const int best = load(key);
        // The exchange stores the new value and yields the old. A key seen for the first time
        // compares with 0. A best that goes from 120 to 90 fails, while an equal one passes.
        if (const int before = std::exchange(bests[key.name.text()], best); best < before)
            fail(fmt::format("{} fell from {} to {}", key.name.text(), before, best));
    }
}

void Monkey::checkAlive() {
    liftFingers();
    closeOverlays();
    // The game is checked again after the move, because a move that ends up outside the game is no
    // failure.
    if (isInGame() && !tour.playsOn(player) && isInGame())
        fail("the game takes no move");

    // Even attempts tap button 1 if it can be touched, attempts 1, 5, 9 press Back, and the rest
    // play on, which may bring the game to its end and its result. `run` later leads back into the
    // game.
    for (int attempt = 0; isInGame(); ++attempt) {
        if (attempt == 40)
            fail("the game cannot be left");
        // The Back button, a question's OK and the result's New Game all have the id 1.
        if (const BaseButton* back = topScreen()->getButton(1); back && back->isTouchable() && attempt % 2 == 0)
            player.tap(back->getImage());
        else if (attempt % 4 == 1)
            pressBack();
        else
            tour.play(player);
        player.wait(0.6f);
    }
}

void Monkey::fail(const std::string& what) const {
    throw std::runtime_error(fmt::format("{} at frame {}: {}, after {}; it shows: {}", tour.name, frames, what,
                                         fmt::join(lastDeeds, " "), fmt::join(player.getTexts(), " | ")));
}

// Gives 0 to `limit` - 1, so `below(4)` is 0, 1, 2 or 3. The limit must be above zero.
int Monkey::below(int limit) {
    return static_cast<int>(random() % static_cast<unsigned>(limit));
}

Vec2 Monkey::anyPlace() {
    std::uniform_real_distribution<float> share;
    // Drawn in a statement of its own: C++ leaves the order of arguments open, and two draws
    // within one call could swap between compilers.
    const float across = share(random);
    return viewSize().at(across, share(random));
}
