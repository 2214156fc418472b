#pragma once

#include "core/Hush.h"
#include "core/Key.h"
#include "engine/scene/Layer.h"
#include "ui/BaseButton.h"

#include <map>

namespace kavrin {

class LabelBM;
enum class FontType;

/// Why a screen is left otherwise than by its own Back.
enum class Leave {
    /// A move to another screen closes it.
    Closed,
    /// The program ends.
    Quit,
    /// The program goes to the background; the screen stays.
    Background,
};

/// Which point of a label stands at its position.
enum class LabelAnchor { Centre = 0, BottomLeft = 1, TopLeft = 2 };

/// The base of every screen, dialog and overlay: it builds itself on its first show, and turns touches into the ids of
/// released buttons. Leaving the scene stops every action and schedule below it.
class BaseGUI : public Layer {
public:
    BaseGUI();

    /// Shows the screen on top of the parent's others; no parent means the screen layer. A dimmed screen darkens what
    /// lies below and keeps every touch from it.
    virtual void showGUI(Node* parentNode, bool dim);
    void hideGUI();

    /// Another screen has opened above this one: a button that is being pressed lets go without a release.
    void disableGUI() { cancelTouchedButton(); }

    /// Settles what is under way and saves it, as the screen's own Back would, but goes nowhere. The screen manager
    /// calls it before it closes a shown screen, and on each screen of its stack when the program ends or goes to the
    /// background. A screen with a game in memory overrides it; calling it twice does no harm.
    virtual void settle(Leave /*reason*/) {}
    /// Settles in silence, then lets the turn's write through: what a settle leaves is a whole turn, and nothing of it
    /// is seen or heard.
    void settleAndWrite(Leave reason) {
        {
            const Hush hush;
            settle(reason);
        }
        turnWrite.close();
    }

    bool isShown() const { return shown; }
    bool isInitted() const { return built; }

    /// Does what the Back key does: only the top screen acts on it, and only once a frame.
    void pressBack();

    /// A screen runs one chain of actions on itself: a new one cancels the last.
    void runAction(Action action) override;

    /// Adds a button that shrinks and bounces, to the screen or to another of its nodes. The screen owns it.
    BaseButton* addButton(ButtonId id, std::string_view picture, From source, Node* parentNode = nullptr);
    /// The same without any behaviour. Of two buttons with one id only the first takes touches.
    BaseButton* addButton(ButtonId id, Ref<GameImage> image, Node* parentNode = nullptr);
    /// The usual Back button, id 1, in the top right corner.
    BaseButton* addBackButton(From source, std::string_view picture = "btnBack.png");
    /// None when the screen has no such button.
    BaseButton* getButton(ButtonId id) const;

    Ref<GameImage> addImage(std::string_view picture, Vec2 place, From source);
    /// A picture stretched over the whole view.
    Ref<GameImage> addBackground(std::string_view picture, From source);
    Ref<LabelBM> addLabelBM(std::string_view text, LabelAnchor labelAnchor, FontType type, Color tint = kWhite,
                            float width = 0);

    /// Calls back on every show from now on, once the screen is built.
    void onEveryShow(std::function<void()> callback) { showCallbacks.push_back(std::move(callback)); }

    /// Slides a node in to x, or to y, from `distance` further on, fading it in.
    static void moveHorizontal(Node& node, float x, float distance, float wait);
    static void moveVertical(Node& node, float y, float distance, float wait);

protected:
    /// Builds the content, once, when the screen first joins the scene.
    virtual void initGUI() = 0;
    virtual void onButtonRelease(int /*id*/, const Touch& /*touch*/) {}
    /// Called through `pressBack`, and so never for a screen that is covered.
    virtual void onBackKey() {}

    // A screen with touches of its own overrides these and calls them for its buttons.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    void onEnter() override;
    void onExit() override { cancelTouchedButton(); }

    /// A screen is deaf to the Back key until it asks for it.
    void enableBackKey();
    /// A touch on the panel stays with the screen even when it is not dimmed.
    void setPanelImage(Ref<GameImage> image) { panelImage = std::move(image); }
    ColorLayer& getDimmingLayer() const { return *dimmingLayer; }

    /// Open from the input that starts a turn to the turn's save, so that the file takes the whole turn at once.
    TurnWrite turnWrite;

private:
    BaseButton* findButtonAt(const Touch& touch) const;
    void cancelTouchedButton();

    bool shown = false;
    bool built = false;
    bool dimmed = false;
    Ref<ColorLayer> dimmingLayer;
    Ref<GameImage> panelImage;
    /// From the highest id down, which is the order they are offered a touch in.
    std::multimap<int, std::unique_ptr<BaseButton>, std::greater<>> buttons;
    BaseButton* touchedButton = nullptr;
    std::vector<std::function<void()>> showCallbacks;
};

} // namespace kavrin
