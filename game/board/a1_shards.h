// Debris bursts: when a lock opens, a box loses a level or a stone breaks,
// shards fly out of the cell along scatter paths chosen at random, with
// one sound a burst. The records live in the board (shard_used); their
// pictures and motion on the drawing side.
#pragma once

enum A1_ShardKind { A1_SHARDS_LOCK = 1, A1_SHARDS_BOX = 2, A1_SHARDS_STONE = 5 };

// strength: the lock level (1, 2) or box level (0-2) before the hit;
// variant: the stone's picture (0-4), -1 for the others.
void a1_shards_spawn(int x, int y, int kind, int strength, int variant);
// Frees every shard whose motion has ended.
void a1_shards_cleanup();
bool a1_shards_any();
