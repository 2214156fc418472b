/*
 * Plays the drop and the pop game. Both moves first close a celebration, which uses up the move,
 * and then choose a tap by trying it on a copy of the game's data: bestColumn lands the number in
 * each open column, makePopMove asks which cells would react. The tours handed out at the end join
 * these moves with an opening and a text of the game's state.
 */
#include "core/IntList.h"
#include "numbers/drop/GUIMerge.h"
#include "numbers/drop/GroupCenter.h"
#include "numbers/pop/BoardPop.h"
#include "numbers/pop/GUIPop.h"
#include "numbers/tiles/ObjectNumber.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"

using namespace kavrin;

namespace {

constexpr float kEntranceTime = 1.3f;

void open(Player& player, MiniGame entry) {
    playMiniGame(player, entry);
    player.wait(kEntranceTime);
}

bool closeCelebration(Player& player) {
    const bool celebrating = player.showsPicture("btnOk.png");
    if (celebrating)
        player.tapPicture("btnOk.png");
    return celebrating;
}

/// The column where the number eats the most, or else the lowest.
int bestColumn(const DropRules& rules, int number) {
    int best = 0;
    // Lower than any worth while y stays below kRows, since a column without points scores -y.
    // With no open column the result is 0.
    int bestWorth = -DropRules::kRows;
    for (int column = 0; column < DropRules::kColumns; ++column) {
        const auto cell = rules.landingCell(column);
        if (!cell)
            continue;
        DropRules trial = rules;
        trial.land(*cell, number);
        // Points outweigh depth: with 8 rows, 1 point at height 5 gives 3, while no points at
        // height 0 give 0.
        const int worth = trial.checkChanges().front().points * DropRules::kRows - cell->y;
        if (worth > bestWorth) {
            best = column;
            bestWorth = worth;
        }
    }
    return best;
}

void makeDropMove(Player& player) {
    const GroupCenter& board = gui<GUIMerge>().getBoard();
    if (closeCelebration(player) || !player.waitUntil([&] { return board.isReady(); }, 1))
        return;
    // A hinted column wins over the best one, which is worked out either way, as value_or's
    // argument.
    const int column = board.getHintedColumn().value_or(bestColumn(board.getRules(), board.getCurrent().getNumber()));
    player.tap(board.toWorld(board.centreOf({column, 2})));
}

/// Taps a group of the lowest number, or with a bomb armed the lowest tile.
void makePopMove(Player& player) {
    if (closeCelebration(player))
        return;
    const BoardPop& board = gui<GUIPop>().getBoard();
    BoardDataPop data = board.getData();
    std::optional<PointGame> best;
    for (const PointGame cell : data.usedCells()) {
        // An armed bomb takes any used cell, so updatePoint is asked only without one.
        const bool takesTap = board.getState() == PopBoardState::BombArmed || !data.updatePoint(cell).empty();
        // The strict comparison keeps the first of equal tiles.
        if (takesTap && (!best || data.at(cell) < data.at(*best)))
            best = cell;
    }
    if (best)
        player.tap(board.toWorld(board.centreOf(*best)));
}

std::string describePop() {
    const BoardDataPop& data = gui<GUIPop>().getBoard().getData();
    std::vector<int> values{gui<GUIPop>().getScore(), gui<GUIPop>().getNumBomb()};
    for (const PointGame cell : data.usedCells())
        values.push_back(data.at(cell));
    return joinInts(values);
}

} // namespace

Tour dropTour() {
    return {"drop", [](Player& player) { open(player, MiniGame::Drop); }, []() -> BaseGUI& { return gui<GUIMerge>(); },
            makeDropMove, [] { return gui<GUIMerge>().getBoard().getRules().toText(); }};
}

Tour popTour() {
    return {"pop", [](Player& player) { open(player, MiniGame::Pop); }, []() -> BaseGUI& { return gui<GUIPop>(); },
            makePopMove, describePop};
}
