/*
 * Runs the application in the test's own process and plays it frame by frame. `launch` sets up the
 * global services anew and starts the application, and `quit` ends it but keeps the clock's time
 * and the data folder for the next launch. Gestures, typing and waiting go through `runFrame`,
 * which feeds input to the stage and ticks it by a fixed step. What shows is read from the live
 * scene tree, while sounds and Java calls are collected by observers into lists that span
 * restarts.
 */
#include "support/Player.h"

#include "app/Application.h"
#include "core/Endpoints.h"
#include "desktop/Display.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/WallClock.h"
#include "engine/files/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Stage.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Label.h"
#include "support/Canvas.h"
#include "support/JavaRecorder.h"

#include <cstdlib>
#include <stdexcept>

using namespace kavrin;

namespace {

/// Noon of 1 June 2024. The game seeds its generator from the clock, so a seed is a number of seconds after it.
constexpr double kEpoch = 1717243200;

template <class T>
void collectVisible(Node& node, std::vector<T*>& found) {
    // A hidden node hides its whole subtree. One that is merely transparent is left out itself,
    // but its children are still searched. Parents come before their children, which gives the
    // drawing order.
    if (!node.isVisible())
        return;
    if (auto* wanted = dynamic_cast<T*>(&node); wanted && node.getOpacity() > 0)
        found.push_back(wanted);
    for (const auto& child : node.getChildren())
        collectVisible(*child, found);
}

template <class T>
std::vector<T*> findVisible() {
    std::vector<T*> found;
    collectVisible(stage().getRoot(), found);
    return found;
}

// The last match is the one drawn on top. Null if no visible label has exactly this text.
Label* findLabel(std::string_view text) {
    Label* topMost = nullptr;
    for (Label* label : findVisible<Label>())
        if (label->getText() == text)
            topMost = label;
    return topMost;
}

int framesIn(float seconds) {
    // Rounds, since a quotient such as 0.7 s over a 60th may fall just short of 42, and cutting it
    // off would lose a frame.
    return static_cast<int>(std::lround(seconds / Player::kFrameTime));
}

} // namespace

// A replacement must not throw: `quit` calls it from the destructor too, where an exception would
// end the program.
std::function<void(const std::string&)> Player::onMissing = [](const std::string& name) {
    logWarning("The game asked in vain for {}", name);
    std::abort();
};

// Life

Player::Player(PlayerOptions playerOptions) : options(std::move(playerOptions)), now(kEpoch + options.seed) {
    // The `prepare` of the options serves this first launch only; `restart` brings its own.
    launch(options.prepare);
}

Player::~Player() {
    quit();
}

// `prepare` needs the settings open, and the application must find the clock, the endpoints, the
// Java answers and the sound observer in place, so its own launch comes last.
void Player::launch(const std::function<void()>& prepare) {
    shutDownServices();
    application = std::make_unique<Application>();
    settings().setSyncToDisk(false);
    settings().open(data.getPath());
    if (prepare)
        prepare();

    wallClock().setVirtual(now);
    endpoints().server = options.server;
    endpoints().countryServices = options.countryServices;
    JavaRecorder& javaSide = JavaRecorder::install();
    javaSide.answers = options.javaAnswers;
    // Adds the default device id only if the options do not give one of their own.
    javaSide.answers.try_emplace("getDeviceId", std::string(kDeviceId));
    // This callback and the next hold `this`, which stays valid because a `Player` can be neither
    // copied nor moved.
    javaSide.onCall = [this](const std::string& written) { javaCalls.push_back(written); };
    audio().setObserver([this](std::string_view asset) {
        // Turns "effects/pop.mp3" into "pop". Without a slash, `rfind` gives `npos`, and adding 1
        // wraps to 0, so nothing is cut off; without a dot the whole name stays.
        asset.remove_prefix(asset.rfind('/') + 1);
        sounds.emplace_back(asset.substr(0, asset.rfind('.')));
    });
    // As the desktop program does, so that a window of an odd shape gets bars.
    stage().setFrameSize(frameWithin(options.window));
    application->launch();
}

void Player::quit() {
    for (const std::string& name : files().getMissing())
        onMissing(name);
    // The next launch sets its virtual clock to this moment, so game time goes on across a restart
    // and does not jump back to the start.
    now = wallClock().now();
    fingers.clear();
    application.reset();
}

void Player::restart(const std::function<void()>& prepare) {
    quit();
    launch(prepare);
}

void Player::enterBackground() {
    application->enterBackground();
}

void Player::enterForeground() {
    application->enterForeground();
}

bool Player::hasQuit() const {
    return stage().isQuitting();
}

// Time

void Player::runFrame(const std::function<void(Input&)>& giveInput) {
    if (beforeFrame)
        beforeFrame();
    if (giveInput)
        giveInput(stage().getInput());
    stage().tick(kFrameTime);
    if (afterFrame)
        afterFrame();
}

void Player::step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        runFrame();
}

void Player::wait(float seconds) {
    step(framesIn(seconds));
}

bool Player::waitUntil(const std::function<bool()>& condition, float patience) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // a patience of 0 still gets one test.
    for (int framesLeft = framesIn(patience); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        step();
    }
    return true;
}

void Player::waitForReplies() {
    if (!http().deliverUntilIdle())
        throw std::runtime_error("a request is still open");
    // One more frame lets the scene act on what the replies brought.
    step();
}

// Gestures

void Player::press(Vec2 place, int finger) {
    // Remembered because lifting a finger also needs a place, and `release` is not given one.
    fingers[finger] = place;
    runFrame([&](Input& input) { input.beginTouch(finger, place); });
}

void Player::move(Vec2 place, int finger) {
    fingers[finger] = place;
    runFrame([&](Input& input) { input.moveTouch(finger, place); });
}

void Player::release(int finger) {
    runFrame([&](Input& input) { input.endTouch(finger, fingers[finger]); });
}

void Player::tap(Vec2 place) {
    // Takes two frames, one for the press and one for the release.
    hold(place, 0);
}

void Player::tap(const Node& node) {
    // The centre is in the node's own coordinates, while touches are given in those of the scene.
    tap(node.toWorld(node.getContentSize().centre()));
}

void Player::tapButton(ButtonId id) {
    const BaseGUI* top = GUIManager::getInstance().getLastGui();
    const BaseButton* button = top ? top->getButton(id) : nullptr;
    // Only the screen on top is asked, so a button on a screen beneath it throws here even if it
    // can be seen.
    if (!button || !button->getImage().isOnScreen())
        throw std::runtime_error("the top screen shows no button " + std::to_string(id.value));
    tap(button->getImage().getImg());
}

void Player::tapPicture(std::string_view name) {
    const auto sprites = findPictures(name);
    if (sprites.empty())
        throw std::runtime_error("nothing shows the picture " + std::string(name));
    // Sprites come in drawing order, so the last one lies on top.
    tap(*sprites.back());
}

void Player::tapText(std::string_view text) {
    const Label* label = findLabel(text);
    if (!label)
        throw std::runtime_error("nothing shows the text " + std::string(text));
    tap(*label);
}

// Half a second takes 32 frames: 30 of waiting, and one each for press and release.
void Player::hold(Vec2 place, float seconds) {
    press(place);
    wait(seconds);
    release();
}

void Player::glide(float seconds, const std::function<void(float)>& moveFingers) {
    // At least one step is made, so that the share reaches exactly 1 and the fingers arrive. The
    // steps count from 1, as the press already stands for share 0. No frame runs here:
    // `moveFingers` has to run them.
    const int frames = std::max(framesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        moveFingers(static_cast<float>(frame) / static_cast<float>(frames));
}

void Player::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    glide(seconds, [&](float share) { move(mix(from, to, share)); });
    release();
}

void Player::pinch(Vec2 centre, float fromSpan, float toSpan, float seconds) {
    press(centre - Vec2{fromSpan / 2, 0}, 0);
    press(centre + Vec2{fromSpan / 2, 0}, 1);
    // Each step moves two fingers, and each move takes a frame, so half the time is given. With
    // 0.3 s that makes 9 steps and 18 frames.
    glide(seconds / 2, [&](float share) {
        const Vec2 reach{mix(fromSpan, toSpan, share) / 2, 0};
        move(centre - reach, 0);
        move(centre + reach, 1);
    });
    release(0);
    release(1);
}

void Player::turnWheel(Vec2 place, float steps) {
    runFrame([&](Input& input) { input.turnWheel(place, steps); });
}

void Player::type(std::string_view text) {
    runFrame([&](Input& input) { input.typeText(text); });
}

void Player::pressKey(engine::Key key) {
    // The key goes down and up in separate frames, so the game gets a tick with the key held.
    runFrame([&](Input& input) { input.pressKey(key); });
    runFrame([&](Input& input) { input.releaseKey(key); });
}

// What shows

std::vector<std::string> Player::getTexts() const {
    std::vector<std::string> texts;
    for (const Label* label : findVisible<Label>())
        texts.push_back(label->getText());
    return texts;
}

bool Player::showsText(std::string_view text) const {
    return findLabel(text) != nullptr;
}

std::vector<Node*> Player::findPictures(std::string_view name) const {
    // The slash makes the match begin at a file name: "btnPlay.png" finds "menu/btnPlay.png" but
    // not "menu/oldbtnPlay.png".
    const std::string inFolder = "/" + std::string(name);
    std::vector<Node*> found;
    for (Sprite* sprite : findVisible<Sprite>())
        if (const std::string& shown = sprite->getPicture().name; shown == name || shown.ends_with(inFolder))
            found.push_back(sprite);
    return found;
}

int Player::countSubtree(const Node& node) {
    // The node counts itself, so a leaf gives 1.
    int count = 1;
    for (const auto& child : node.getChildren())
        count += countSubtree(*child);
    return count;
}

int Player::countNodes() const {
    return countSubtree(stage().getRoot());
}

int Player::countDrawCalls() const {
    // Renders the scene afresh to count its batches, without moving game time on.
    return static_cast<int>(stage().render().getBatches().size());
}

Image Player::capture() {
    // Made at the first capture and kept for later ones, so runs without screenshots do without
    // it.
    if (!canvas)
        canvas = std::make_unique<Canvas>(options.window);
    // A label is sharpest once it has kept its size for a frame.
    canvas->capture();
    return canvas->capture();
}

void Player::screenshot(const std::string& path) {
    if (!capture().savePng(path))
        throw std::runtime_error("cannot write " + path);
}

// What was heard

int Player::countSounds(std::string_view name) const {
    // Whole names are compared, and sounds from before a restart count too, unless the test has
    // cleared the list.
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

int Player::countJavaCalls(std::string_view written) const {
    return static_cast<int>(std::count(javaCalls.begin(), javaCalls.end(), written));
}
