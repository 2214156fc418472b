#!/usr/bin/env bash
# Fails on an include that points against the order of the folders, or across to a folder of the same rank.
set -euo pipefail
cd "$(dirname "$0")/../src"

grep --recursive --line-number --include '*.h' --include '*.cpp' '^#include "' . |
    awk -F '[/"]' '
        BEGIN {
            count = split("engine core skeleton ui ballgame,numbers,arcade menus app desktop,jni", ranks, " ")
            for (i = 1; i <= count; ++i) {
                split(ranks[i], folders, ",")
                for (j in folders)
                    rank[folders[j]] = i
            }
        }
        {
            split($0, quoted, "\"")
            split(quoted[2], included, "/")
            if (included[1] != $2 && !(included[1] in rank && rank[included[1]] < rank[$2])) {
                print "Included against the order of the folders: " $0
                failed = 1
            }
        }
        END { exit failed }'
