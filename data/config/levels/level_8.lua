-- Level 8: The granary.
-- Teaches: crates. A chain that passes beside a crate knocks it down one
-- strength; nothing falls through a crate, so the cells under it stay empty
-- until it breaks. The light crates go in one knock, the dark ones in three.
-- Goal total: 24 (tile layers).
--
-- MAP: 0 hole, 1 bare cell, 2/3/4 cell under 1/2/3 marble slabs.
-- YASCHIK: -1 random fill, 0 crate of strength 1, 1 crate of strength 2,
-- 2 crate of strength 3.

MAP = {
  yy_0 = { 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0 },
  yy_1 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
  yy_2 = { 0, 0, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0 },
  yy_3 = { 0, 0, 0, 1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 0 },
  yy_4 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
  yy_5 = { 0, 0, 1, 2, 2, 2, 1, 1, 2, 2, 2, 1, 0, 0 },
  yy_6 = { 0, 0, 1, 2, 2, 2, 1, 1, 2, 2, 2, 1, 0, 0 },
  yy_7 = { 0, 0, 1, 2, 2, 2, 1, 1, 2, 2, 2, 1, 0, 0 },
  yy_8 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
  yy_9 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
}

YASCHIK = {
  yaschik_0 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_1 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_2 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_3 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_4 = {  -1,  -1,  -1,  -1,  -1,  -1,   0,   0,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_5 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_6 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_7 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_8 = {  -1,  -1,   1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,   1,  -1,  -1 },
  yaschik_9 = {  -1,  -1,   2,  -1,  -1,  -1,   1,   1,  -1,  -1,  -1,   2,  -1,  -1 },
}
