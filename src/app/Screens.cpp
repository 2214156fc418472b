/*
 * Creates the screens, and forwards the frame step and the restart request to those that are
 * visible. Two templates look a screen up by its type and do nothing where none is visible, so the
 * lists need no checks of their own. A frame step reaches every visible screen in its list, while
 * a restart stops at the first. The two lists differ: GUIChallenge and GUIBubble are only in the
 * restart list, GUILineBattle and GUIBomb only in the update list.
 */
#include "app/Screens.h"

#include "arcade/block/GUIGame.h"
#include "arcade/block/GUIHelpBlock.h"
#include "arcade/bomb/GUIBomb.h"
#include "arcade/bomb/GUIMenuBomb.h"
#include "arcade/bubble/GUIBubble.h"
#include "arcade/egg/GUIEgg.h"
#include "ballgame/battle/GUILineBattle.h"
#include "ballgame/screens/GUIChallenge.h"
#include "ballgame/screens/GUIExtraLine.h"
#include "ballgame/screens/GUIHelp.h"
#include "ballgame/screens/GUILevelLine.h"
#include "ballgame/screens/GUILine.h"
#include "ballgame/screens/GUILoading.h"
#include "ballgame/screens/GUISave.h"
#include "menus/GUIChangeName.h"
#include "menus/GUILanguage.h"
#include "menus/GUILoadingGame.h"
#include "menus/GUILobby.h"
#include "menus/GUIMinigames.h"
#include "menus/GUIRemoveApp.h"
#include "menus/GUISetting.h"
#include "menus/GUITop.h"
#include "numbers/drop/GUIMerge.h"
#include "numbers/pop/GUIPop.h"
#include "numbers/twenty/GUIGameTwenty.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"
#include "ui/GUIResult.h"

namespace kavrin::Screens {

namespace {

template <class Screen>
void update(float dt) {
    if (Screen* screen = visibleGui<Screen>())
        screen->update(dt);
}

// Returns whether the screen was visible, which tells restartVisible to stop. Taking no arguments
// gives each instance the same signature, so that they fit in one list of function pointers.
template <class Screen>
bool restart() {
    Screen* screen = visibleGui<Screen>();
    if (screen)
        screen->newGame();
    return screen != nullptr;
}

} // namespace

void createAll() {
    GUIManager& manager = GUIManager::getInstance();
    manager.create<GUILoadingGame>();
    manager.create<GUILanguage>();
    manager.create<GUILobby>();
    manager.create<GUISetting>();
    manager.create<GUITop>();
    manager.create<GUIChangeName>();
    manager.create<GUIMinigames>();
    manager.create<GUIRemoveApp>();
    manager.create<GUILine>();
    manager.create<GUILoading>();
    manager.create<GUIExtraLine>();
    manager.create<GUILevelLine>();
    manager.create<GUIChallenge>();
    manager.create<GUIHelp>();
    manager.create<GUISave>();
    manager.create<GUILineBattle>();
    manager.create<GUIMerge>();
    manager.create<GUIPop>();
    manager.create<GUIGameTwenty>();
    manager.create<GUIBubble>();
    manager.create<GUIBomb>();
    manager.create<GUIMenuBomb>();
    manager.create<GUIGame>();
    manager.create<GUIHelpBlock>();
    manager.create<GUIEgg>();
    manager.create<GUIDialog>();
    manager.create<GUIResult>();
}

void updateVisible(float dt) {
    update<GUILoading>(dt);
    update<GUIExtraLine>(dt);
    update<GUILine>(dt);
    update<GUILevelLine>(dt);
    update<GUILineBattle>(dt);
    update<GUIGame>(dt);
    update<GUIGameTwenty>(dt);
    // This screen is stepped through act, so the template, which calls update, is not used for it.
    if (auto* shooter = visibleGui<GUIEgg>())
        shooter->act(dt);
    update<GUIMerge>(dt);
    update<GUIPop>(dt);
    update<GUIBomb>(dt);
}

void restartVisible() {
    // The order decides when several screens are visible: with GUILine and GUIGame both showing,
    // only GUILine starts anew, as it comes earlier.
    const std::initializer_list<bool (*)()> order{
        restart<GUILine>,      restart<GUILoading>, restart<GUIExtraLine>,  restart<GUILevelLine>,
        restart<GUIChallenge>, restart<GUIGame>,    restart<GUIGameTwenty>, restart<GUIEgg>,
        restart<GUIBubble>,    restart<GUIMerge>,   restart<GUIPop>,
    };
    // Each call both tests and restarts, so going on after a success would restart a second
    // visible screen too.
    for (const auto tryToRestart : order)
        if (tryToRestart())
            return;
}

} // namespace kavrin::Screens
