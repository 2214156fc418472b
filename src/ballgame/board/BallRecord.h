#pragma once

#include "core/Key.h"

#include <span>
#include <vector>

namespace kavrin {

/// What one line ball mode keeps between games, in the game client and in the store alike: its best score and its
/// game in progress.
class BallRecord {
public:
    static BallRecord classic();
    /// The classic game itself, so that one game passes between the two looks.
    static BallRecord oldLook();
    static BallRecord timed();
    static BallRecord largeBoard();
    static BallRecord levels();
    static BallRecord block();

    bool isPlaying() const { return *playing.value; }
    /// In memory only; the next save stores it.
    void setPlaying(bool inProgress) { *playing.value = inProgress; }
    std::span<int> getBoard() const { return board; }
    int getScore() const { return *score.value; }
    int getBest() const { return *best.value; }

    /// Takes a score that beats the best, in memory: it is stored with the game, by the next save or drop.
    void offerBest(int points);
    /// Takes a game in memory only.
    void hold(std::span<const int> cells, int points);
    /// Stores a game, whether or not it is in progress.
    void write(std::span<const int> cells, int points);
    /// Stores a game that is in progress, or else that there is none.
    void save(std::span<const int> cells, int points);
    /// Ends the game in progress.
    void drop();

private:
    struct Flag {
        bool* value;
        std::vector<BoolKey> keys;
    };
    struct Count {
        int* value;
        IntKey key;
    };

    BallRecord(Flag playing, Count score, Count best, std::span<int> board, std::vector<TextKey> boardKeys);
    void commit();

    Flag playing;
    Count score;
    Count best;
    std::span<int> board;
    std::vector<TextKey> boardKeys;
};

} // namespace kavrin
