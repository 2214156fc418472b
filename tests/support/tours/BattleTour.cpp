#include "ballgame/battle/BoardOnline.h"
#include "ballgame/battle/GUILineBattle.h"
#include "core/GameClient.h"
#include "core/IntList.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"
#include "ui/GUIDialog.h"

using namespace kavrin;

namespace {

constexpr float kDialogTime = 0.5f;
/// With a full board there is nothing to do but to wait for the end of the race.
constexpr float kFullBoardWait = 5;

const BoardOnline& playerBoard() {
    return gui<GUILineBattle>().getBoard(BattleSide::Player);
}

/// Accepts the lobby's offer of tickets, and answers as the Java side does after a video that was watched to its end.
void earnTickets(Player& player) {
    player.wait(kDialogTime);
    player.tapButton(GUIDialog::Button::Ok);
    game->onReward(1);
    player.wait(kDialogTime);
    player.tapButton(GUIDialog::Button::Ok);
}

void enterBattle(Player& player) {
    chooseMode(player, LobbyMode::Battle);
    if (player.isOnTop<GUIDialog>()) {
        earnTickets(player);
        player.tapButton(LobbyMode::Battle);
    }
}

void playAsTheComputerWould(Player& player) {
    const GUILineBattle& screen = gui<GUILineBattle>();
    if (screen.getButton(GUILineBattle::Button::Ready)->getVisible())
        return player.tapButton(GUILineBattle::Button::Ready);

    const BoardOnline& board = playerBoard();
    const std::optional<BattleMove> move = board.getModel().getMovePoint();
    if (!screen.isRacing())
        return;
    if (!move) {
        player.waitUntil([&] { return !screen.isRacing(); }, kFullBoardWait);
        return;
    }
    if (board.getSelected() != move->moveFrom)
        player.tap(board.placeOf(move->moveFrom));
    player.tap(board.placeOf(move->moveTo));
}

} // namespace

Tour battleTour() {
    return {
        .name = "battle",
        .open = enterBattle,
        .screen = []() -> BaseGUI& { return gui<GUILineBattle>(); },
        .makeMove = playAsTheComputerWould,
        .describe = [] { return joinInts(playerBoard().getModel().getCells()); },
        .reenter = enterBattle,
    };
}
