/*
 * Shows one mode's top list with the player's own entry, and starts that mode's game. showTop() is
 * the way in: it sets scoreMode, which the table callbacks, the reloads, the name dialog and
 * play() depend on later. The list is built before the controls, which hang from its bottom edge.
 * reloadMyData() and reloadTopData() refresh the own entry and the list separately.
 */
#include "menus/GUITop.h"

#include "ballgame/screens/GUIChallenge.h"
#include "ballgame/screens/GUIExtraLine.h"
#include "ballgame/screens/GUILevelLine.h"
#include "ballgame/screens/GUILine.h"
#include "ballgame/screens/GUILoading.h"
#include "core/GameClient.h"
#include "core/Localization.h"
#include "core/Navigation.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "menus/GUIChangeName.h"
#include "menus/OwnEntryBox.h"
#include "menus/TopCell.h"
#include "menus/TopWelcome.h"
#include "skeleton/SkeletalEffects.h"
#include "ui/GUIManager.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

constexpr PerScoreMode<const char*> kTitles{{"Normal Mode", "Time Mode", "Extra Mode", "Level Mode", "Block Mode"}};
constexpr Color kTitleOutline{132, 34, 13};
constexpr int kLastWelcomedRank = 19;

constexpr Size kRowSize{383, 60};
constexpr float kListMargin = 10;
constexpr float kAboveList = 170;
constexpr float kBelowList = 130;
constexpr int kListOpacity = 120;

} // namespace

GUITop::GUITop() {
    enableBackKey();
}

// Build

void GUITop::initGUI() {
    addBackground("lobby_background.png", From::File);
    addHeading();
    addControls(addList());
    welcome = add<TopWelcome>();
}

void GUITop::addHeading() {
    const Vec2 top = getContentSize().at(0.5f, 1);
    const auto trophy = makeJsonEffect("effect/top/fx_result_win");
    addChild(trophy);
    trophy->setPosition(top - Vec2{0, 330});
    trophy->setScale(0.6f);
    trophy->gotoAndPlay("fx_result_win_idle", 0, -1, 0);

    title = add<GameText>("", 22);
    title->setOutline(kTitleOutline, 2);
    title->setPosition(top - Vec2{0, 140});
}

float GUITop::addList() {
    const Size view = getContentSize();
    // On a view 800 high the panel is 712 - 170 - 130 = 412 high and spans 218 to 630; its table
    // shows about six and a half rows.
    const Size size{kRowSize.width + 2 * kListMargin, 0.89f * view.height - kAboveList - kBelowList};
    const auto panel = add<NineSlice>("Board/table/top/popup.png");
    panel->setContentSize(size);
    panel->setOpacity(kListOpacity);
    panel->setPosition(view.width / 2, view.height - kAboveList - size.height / 2);

    noData = panel->add<GameText>("", 18);
    noData->setArea({0.8f * size.width, 100}, VerticalAlign::Middle);
    noData->setPosition(size.at(0.5f, 0.55f));

    // The callbacks read scoreMode when they run, so after a change of mode a reload() is enough
    // and the table keeps its source. The cast holds because makeCell makes nothing but TopCell.
    const TableView::Source rows{
        .countRows = [this] { return static_cast<int>(game->topLists[scoreMode].size()); },
        .makeCell = [] { return make<TopCell>(); },
        .fillCell = [this](Node& cell,
                           int row) { static_cast<TopCell&>(cell).setInfo(game->topLists[scoreMode].at(row)); },
    };
    table = panel->add<TableView>(Size{kRowSize.width, size.height - 2 * kListMargin}, kRowSize.height, rows);
    table->setPosition(kListMargin, kListMargin);
    return panel->getBoundingBox().y;
}

void GUITop::addControls(float listBottom) {
    const Size view = getContentSize();
    ownBox = add<OwnEntryBox>([this] { askForName(); });
    ownBox->setPosition(150 + 0.02f * view.width, listBottom - 77);

    const auto playButton = add<Button>(pictureFile("480_800/btnPlay.png"), [this] { play(); });
    playButton->setPosition(view.width - 0.6f * playButton->getContentSize().width, ownBox->getPositionY());

    const auto backButton = add<Button>(sheetFrame("btnBack.png"), [this] { pressBack(); });
    backButton->setPosition(view.at(1, 1) - backButton->getContentSize().at(0.7f, 0.7f));
}

// Show

void GUITop::showTop(std::optional<ScoreMode> mode) {
    GUIManager::getInstance().showGui(*this);
    // Without a mode the last one stays. It is set ahead of the title and the reloads, which
    // depend on it.
    scoreMode = mode.value_or(scoreMode);
    title->setText(kTitles[scoreMode]);
    noData->setText(localizedString("NO_DATA"));

    game->pushOneTop(scoreMode);
    reloadMyData();
    reloadTopData();
}

void GUITop::reloadMyData() {
    ownBox->refresh(scoreMode);
    const int rank = game->myTops[scoreMode].position;
    // The exchange runs only for ranks 1 to 19, so other ranks do not use up the mode's one
    // welcome: rank 25 now and 12 later still plays it. The next call with rank 12 finds the flag
    // set and hides the welcome.
    if (rank >= 1 && rank <= kLastWelcomedRank && !std::exchange(welcomeShown[scoreMode], true))
        welcome->play(rank);
    else
        welcome->setVisible(false);
}

void GUITop::reloadTopData() {
    noData->setVisible(game->topLists[scoreMode].empty());
    table->reload();
}

// Input

void GUITop::onBackKey() {
    Navigation::showLobby();
}

void GUITop::askForName() {
    GUIManager::getInstance().showGui(gui<GUIChangeName>());
    // Still in time after the show, as the dialog reads the mode only on submit.
    gui<GUIChangeName>().setScoreMode(scoreMode);
}

void GUITop::play() {
    // The method goes on reading its own members after this, so the removal must not destroy the
    // screen.
    GUIManager::getInstance().removeAllGui();
    switch (scoreMode) {
    case ScoreMode::Normal:
        game->loadPlayNormal();
        // Two ways lead to the old look: it is the chosen skin, or the lobby's OldLook button has
        // set oldLookEntry. Either one opens GUILoading instead of GUILine.
        if (game->typeBallNew == GameClient::kOldLookSkin || oldLookEntry)
            gui<GUILoading>().showGui();
        else
            gui<GUILine>().showGuiWithMode(scoreMode);
        break;
    case ScoreMode::Time:
        game->loadPlayTime();
        gui<GUILine>().showGuiWithMode(scoreMode);
        break;
    case ScoreMode::Extra:
        game->loadPlayExtra();
        gui<GUIExtraLine>().showGui();
        break;
    case ScoreMode::Level:
        game->loadPlayLevel();
        gui<GUILevelLine>().showGui();
        break;
    case ScoreMode::Block:
        game->loadPlayChallenge();
        gui<GUIChallenge>().showGui();
        break;
    }
}

} // namespace kavrin
