#pragma once

#include "ui/BaseGUI.h"

#include <typeindex>

namespace kavrin {

/// Owns the one instance of every screen, and keeps the stack of those that are shown.
class GUIManager {
public:
    static GUIManager& getInstance();
    ~GUIManager();

    template <class Screen>
    void create() {
        screens.emplace(typeid(Screen), make<Screen>());
    }

    template <class Screen>
    Screen& get() const {
        return static_cast<Screen&>(*screens.at(typeid(Screen)));
    }

    /// Pushes the screen, then shows it.
    void showGui(BaseGUI& screen, Node* parent = nullptr, bool dim = true);
    /// Pushes the screen; one that is on the stack already moves to its top.
    void addToListGui(BaseGUI& screen);
    /// Closes an overlay, even if another has opened above it meanwhile.
    void removeFromListGui(BaseGUI& screen);
    /// Closes every screen, from the top down, and ends the particle effects that they have left on the effect layer.
    void removeAllGui();
    /// Has each screen of the stack settle its game, from the top down, and leaves it open.
    void settleAll(Leave reason) const;
    /// None when the stack is empty.
    BaseGUI* getLastGui() const { return listGui.empty() ? nullptr : listGui.back(); }
    /// Bottom first.
    const std::vector<BaseGUI*>& getListGui() const { return listGui; }

    /// Shown or not.
    const auto& getScreens() const { return screens; }

    /// The Back key has been acted on in this frame.
    bool backHandled = false;

private:
    std::map<std::type_index, Ref<BaseGUI>> screens;
    std::vector<BaseGUI*> listGui;
};

/// The one screen of that class.
template <class Screen>
Screen& gui() {
    return GUIManager::getInstance().get<Screen>();
}

/// The same, but none unless it is built and visible.
template <class Screen>
Screen* visibleGui() {
    Screen& screen = gui<Screen>();
    return screen.isInitted() && screen.isVisible() ? &screen : nullptr;
}

} // namespace kavrin
