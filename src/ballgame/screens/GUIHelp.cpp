#include "ballgame/screens/GUIHelp.h"

#include "ballgame/screens/GUILine.h"
#include "engine/actions/Actions.h"
#include "ui/GUIManager.h"

namespace kavrin {

namespace {

constexpr float kBuildWait = 0.1f;

} // namespace

void GUIHelp::initGUI() {
    // A page that was closed before it got built tries again at its next show.
    onEveryShow([this] {
        if (!getButton(Button::Ready))
            runAction(after(kBuildWait, [this] { callBackSplash(); }));
    });
}

void GUIHelp::callBackSplash() {
    const Size size = getContentSize();
    addBackground("lobby_background.png", From::File);
    addImage("help.png", size.at(0.5f, 0.98f), From::File)->setAnchorPointImage({0.5f, 1});
    addButton(Button::Ready, "btnReady.png", From::Sheet)->setPosition(size.at(0.5f, 0.15f));
}

void GUIHelp::onButtonRelease(int /*id*/, const Touch& /*touch*/) {
    GUIManager::getInstance().removeFromListGui(*this);
    if (!visibleGui<GUILine>())
        gui<GUILine>().showGuiWithMode(ScoreMode::Normal);
}

} // namespace kavrin
