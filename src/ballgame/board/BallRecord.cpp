/*
 * Ties a mode's fields in the game client to the keys they are stored under. A record holds
 * pointers and a span into the client, not values, so two records of one mode share their state,
 * and the client must exist before a record is made. Play changes memory through setPlaying,
 * offerBest and hold; write, save and drop pass it on to the store, and all three end in commit.
 * Nothing here reads the store back.
 */
#include "ballgame/board/BallRecord.h"

#include "core/GameClient.h"
#include "core/IntList.h"
#include "core/Keys.h"

#include <algorithm>

namespace kavrin {

BallRecord::BallRecord(Flag playing, Count score, Count best, std::span<int> board, std::vector<TextKey> boardKeys)
    : playing(std::move(playing)), score(score), best(best), board(board), boardKeys(std::move(boardKeys)) {}

// The fields are those of oldLook, with one more key for the flag and one for the board. Each
// commit stores the flag under both flag keys, and each write stores the board under both board
// keys, so the two copies agree.
BallRecord BallRecord::classic() {
    BallRecord record = oldLook();
    record.playing.keys.push_back(keys::isPlaying);
    record.boardKeys.push_back(keys::dataTest);
    return record;
}

BallRecord BallRecord::oldLook() {
    return {{&game->isPlayingNormal, {keys::isPlayingNormal}},
            {&game->score, keys::score},
            {&game->highscore, keys::highscore},
            game->normalBoard,
            {keys::dataNormal}};
}

BallRecord BallRecord::timed() {
    return {{&game->isPlayingTime, {keys::isPlayingTime}},
            {&game->scoreTime, keys::scoreTime},
            {&game->highscoreTime, keys::highscoreTime},
            game->timeBoard,
            {keys::dataTime}};
}

BallRecord BallRecord::largeBoard() {
    return {{&game->isPlayingExtra, {keys::isPlayingExtra}},
            {&game->scoreExtra, keys::scoreExtra},
            {&game->highscoreExtra, keys::highscoreExtra},
            game->extraBoard,
            {keys::dataExtra}};
}

BallRecord BallRecord::levels() {
    return {{&game->isPlayingLevel, {keys::isPlayingLevel}},
            {&game->scoreLevel, keys::scoreLevel},
            {&game->highscoreLevel, keys::highscoreLevel},
            game->levelBoard,
            {keys::dataLevel}};
}

BallRecord BallRecord::block() {
    return {{&game->isPlayingChallenge, {keys::isPlayingChallenge}},
            {&game->scoreChallenge, keys::scoreChallenge},
            {&game->highscoreChallenge, keys::highscoreChallenge},
            game->challengeBoard,
            {keys::dataChallenge}};
}

void BallRecord::offerBest(int points) {
    *best.value = std::max(points, getBest());
}

// The copy has no bounds check: the cells must fit the mode's board. If there are fewer, the rest
// of the board keeps its old codes.
void BallRecord::hold(std::span<const int> cells, int points) {
    std::ranges::copy(cells, board.begin());
    *score.value = points;
}

// The playing flag is stored as it stands, not set, so a caller that starts a game has to call
// setPlaying first.
void BallRecord::write(std::span<const int> cells, int points) {
    hold(cells, points);
    store(score.key, points);
    const std::string text = joinInts(cells);
    for (const TextKey& key : boardKeys)
        store(key, text);
    commit();
}

// With no game in progress the cells and points are ignored: the stored score and board stay as
// they were, and the flag tells that they do not count.
void BallRecord::save(std::span<const int> cells, int points) {
    if (isPlaying())
        write(cells, points);
    else
        commit();
}

void BallRecord::drop() {
    setPlaying(false);
    commit();
}

// The best goes with the game that reached it, so that no write holds one without the other.
void BallRecord::commit() {
    for (const BoolKey& key : playing.keys)
        store(key, isPlaying());
    store(best.key, getBest());
    flushSettings();
}

} // namespace kavrin
