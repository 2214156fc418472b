#include "ballgame/battle/BoardDataBattle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

using namespace kavrin;

namespace {

constexpr std::size_t kBoards = 1000;
/// About as many as the computer makes in a race that goes the full time.
constexpr int kMovesPerRace = 80;
constexpr int kTries = 3;

std::vector<BoardDataBattle> playRaces() {
    std::srand(1);
    std::vector<BoardDataBattle> boards;
    while (boards.size() < kBoards) {
        BoardDataBattle board;
        board.loadGame(BoardDataBattle::drawStartBoard());
        for (int turn = 0; turn < kMovesPerRace && boards.size() < kBoards; ++turn) {
            const auto move = board.getMovePoint();
            if (!move)
                break;
            boards.push_back(board);
            board.moveBall(*move);
        }
    }
    return boards;
}

/// The best of a few tries, so that a board is not blamed for a pause of the machine.
std::chrono::nanoseconds timeSearch(const BoardDataBattle& board) {
    auto best = std::chrono::nanoseconds::max();
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(board.getMovePoint());
        best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return best;
}

/// The computer's search on the slowest of a thousand boards from its own races. It runs between the player's frames.
void getMovePointOnSlowestBoard(benchmark::State& state) {
    const std::vector<BoardDataBattle> boards = playRaces();
    std::vector<std::chrono::nanoseconds> times(boards.size());
    std::ranges::transform(boards, times.begin(), timeSearch);
    const BoardDataBattle& slowest = boards[std::ranges::max_element(times) - times.begin()];

    for ([[maybe_unused]] auto search : state)
        benchmark::DoNotOptimize(slowest.getMovePoint());
    state.counters["balls"] = slowest.getNumBall();
}
BENCHMARK(getMovePointOnSlowestBoard)->Unit(benchmark::kMillisecond);

} // namespace
