#include "arcade/block/GUIHelpBlock.h"

#include "engine/actions/Actions.h"
#include "ui/GUIManager.h"

namespace kavrin {

namespace {

constexpr float kBuildDelay = 0.1f;

} // namespace

void GUIHelpBlock::initGUI() {
    // On every show, since closing the screen during the delay cancels the build.
    onEveryShow([this] {
        if (!getButton(kReadyButton))
            runAction(after(kBuildDelay, [this] { callBackSplash(); }));
    });
}

void GUIHelpBlock::callBackSplash() {
    addBackground("lobby_background.png", From::File);
    addImage("brick/helpBlock.png", getContentSize().at(0.5f, 0.55f), From::File);
    addButton(kReadyButton, "btnReady.png", From::File)->setPosition(getContentSize().at(0.5f, 0.15f));
}

void GUIHelpBlock::onButtonRelease(int id, const Touch& /*touch*/) {
    if (id == kReadyButton)
        GUIManager::getInstance().removeFromListGui(*this);
}

} // namespace kavrin
