#pragma once

#include "core/Namespace.h"
#include "engine/java/JavaBridge.h"
#include "engine/render/Image.h"
#include "support/TempFolder.h"
#include "ui/GUIManager.h"

#include <array>
#include <functional>
#include <map>

class Canvas;

namespace engine {
class Input;
} // namespace engine

namespace kavrin {
class Application;
} // namespace kavrin

struct PlayerOptions {
    /// In pixels. A shape that no phone or tablet has is played and photographed between bars.
    engine::Size window{480, 800};
    unsigned seed = 1;
    std::string server{};
    std::array<std::string, 2> countryServices{};
    /// Runs before the first launch with the settings store open, to start from a save.
    std::function<void()> prepare{};
    /// What the Java side returns, by method, beyond a device id. Other methods with a result are not found.
    std::map<std::string, engine::JavaValue> javaAnswers{};
};

/// Plays the real application with no window, on a fresh data folder and a virtual clock. Places are points of the
/// scene. Every gesture takes at least a frame; nothing is drawn until a screenshot is asked for. A gesture that
/// cannot be made throws.
class Player {
public:
    static constexpr float kFrameTime = 1.0f / 60;
    static constexpr const char* kDeviceId = "test-device";

    /// Hears, when a run ends, of each asset or text that it asked for in vain. At first it aborts.
    static std::function<void(const std::string&)> onMissing;

    explicit Player(PlayerOptions playerOptions = {});
    ~Player();

    // Life

    /// Quits and launches again on the same data; `prepare` may change the store in between.
    void restart(const std::function<void()>& prepare = {});
    void enterBackground();
    void enterForeground();
    bool hasQuit() const;
    const TempFolder& getDataFolder() const { return data; }

    // Time

    void step(int frames = 1);
    void wait(float seconds);
    /// False if the condition does not come about in that much game time.
    bool waitUntil(const std::function<bool()>& condition, float patience = 30);
    /// Lets every open request finish, with those that its reply sets off.
    void waitForReplies();
    /// Called around every frame, with the input that leads into it.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

    // Gestures

    void press(engine::Vec2 place, int finger = 0);
    void move(engine::Vec2 place, int finger = 0);
    /// Lifts the finger where it is.
    void release(int finger = 0);

    void tap(engine::Vec2 place);
    /// Taps the middle of the node's content.
    void tap(const engine::Node& node);
    /// Taps a visible button of the top screen.
    void tapButton(kavrin::ButtonId id);
    /// Taps the top-most sprite that shows the picture, or label that shows the text.
    void tapPicture(std::string_view name);
    void tapText(std::string_view text);
    void hold(engine::Vec2 place, float seconds);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);
    /// Two fingers side by side about a centre, from one distance apart to another.
    void pinch(engine::Vec2 centre, float fromSpan, float toSpan, float seconds = 0.3f);
    void turnWheel(engine::Vec2 place, float steps);
    void type(std::string_view text);
    void pressKey(engine::Key key);
    void pressBack() { pressKey(engine::Key::Back); }

    // What shows

    template <class Screen>
    bool isOnTop() const {
        return kavrin::GUIManager::getInstance().getLastGui() == &kavrin::gui<Screen>();
    }
    template <class Screen>
    bool waitForScreen(float patience = 30) {
        return waitUntil([this] { return isOnTop<Screen>(); }, patience);
    }

    /// The texts of the visible labels, in drawing order.
    std::vector<std::string> getTexts() const;
    bool showsText(std::string_view text) const;
    /// The visible sprites that show the frame or file, in drawing order. A file's folders may be left out.
    std::vector<engine::Node*> findPictures(std::string_view name) const;
    bool showsPicture(std::string_view name) const { return !findPictures(name).empty(); }
    /// Of the whole scene, the hidden ones too.
    int countNodes() const;
    static int countSubtree(const engine::Node& node);
    int countDrawCalls() const;

    engine::Image capture();
    void screenshot(const std::string& path);

    // What was heard

    /// The effects played, by their names without folder and ending.
    std::vector<std::string> sounds;
    /// The calls to Java, written like "sendEvent(show_gui, 0)" or "showAdsFull()".
    std::vector<std::string> javaCalls;
    int countSounds(std::string_view name) const;
    int countJavaCalls(std::string_view written) const;

private:
    void launch(const std::function<void()>& prepare);
    void quit();
    void runFrame(const std::function<void(engine::Input&)>& giveInput = {});
    void glide(float seconds, const std::function<void(float share)>& moveFingers);

    PlayerOptions options;
    TempFolder data;
    double now;
    std::map<int, engine::Vec2> fingers;
    std::unique_ptr<kavrin::Application> application;
    std::unique_ptr<Canvas> canvas;
};
