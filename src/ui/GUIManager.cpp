#include "ui/GUIManager.h"

#include "engine/base/Service.h"
#include "ui/effects/ParticleEffect.h"

namespace kavrin {

GUIManager& GUIManager::getInstance() {
    return service<GUIManager>();
}

// An action waiting on a hidden screen may hold the very node that would run it.
GUIManager::~GUIManager() {
    for (const auto& entry : screens)
        entry.second->cleanUp();
}

void GUIManager::showGui(BaseGUI& screen, Node* parent, bool dim) {
    addToListGui(screen);
    screen.showGUI(parent, dim);
}

void GUIManager::addToListGui(BaseGUI& screen) {
    std::erase(listGui, &screen);
    for (BaseGUI* covered : listGui)
        covered->disableGUI();
    listGui.push_back(&screen);
}

void GUIManager::removeFromListGui(BaseGUI& screen) {
    std::erase(listGui, &screen);
    if (screen.isShown())
        screen.settleAndWrite(Leave::Closed);
    screen.hideGUI();
}

void GUIManager::removeAllGui() {
    while (BaseGUI* top = getLastGui())
        removeFromListGui(*top);
    // The sparks of the games just closed would go on over the next screen.
    ParticleEffect::clearAll();
}

void GUIManager::settleAll(Leave reason) const {
    // A screen that settles may open or close others above it.
    const std::vector<BaseGUI*> stack = listGui;
    for (auto screen = stack.rbegin(); screen != stack.rend(); ++screen)
        (*screen)->settleAndWrite(reason);
}

} // namespace kavrin
