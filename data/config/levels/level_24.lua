-- Level 24: Mount Olympus.
-- The last climb uses everything: triple slabs on the summit, urns that fall
-- the whole mountain, the temple door's iron locks, crates at the caves,
-- stones on the slopes and a few gifts on the way.
-- Goal total: 62 (60 tile layers + 2 descenders).
--
-- MAP: 0 hole, 1 bare cell, 2/3/4 cell under 1/2/3 marble slabs.
-- YASCHIK: -1 random fill, 2 crate of strength 3, 6 stone, 7 urn (descender),
-- 12 iron lock, 202 emerald, 300 time bonus, 301 points bonus,
-- 319 cross bonus.

MAP = {
  yy_0 = { 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0 },
  yy_1 = { 0, 0, 0, 0, 0, 1, 2, 2, 1, 0, 0, 0, 0, 0 },
  yy_2 = { 0, 0, 0, 0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 0 },
  yy_3 = { 0, 0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 0 },
  yy_4 = { 0, 0, 1, 2, 2, 3, 4, 4, 3, 2, 2, 1, 0, 0 },
  yy_5 = { 0, 1, 1, 2, 3, 3, 3, 3, 3, 3, 2, 1, 1, 0 },
  yy_6 = { 1, 1, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 1, 1 },
  yy_7 = { 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1 },
  yy_8 = { 1, 2, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 2, 1 },
  yy_9 = { 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1 },
}

YASCHIK = {
  yaschik_0 = {  -1,  -1,  -1,  -1,  -1,  -1,   7,   7,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_1 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_2 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_3 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_4 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_5 = {  -1,   6,  -1,  -1,  -1,  -1, 319,  -1,  -1,  -1,  -1,  -1,   6,  -1 },
  yaschik_6 = { 300,  -1,  -1,  -1,  -1,  -1,  12,  12,  -1,  -1,  -1,  -1,  -1, 301 },
  yaschik_7 = {  -1,  -1,  -1,  -1,   2,  -1,  -1,  -1,  -1,   2,  -1,  -1,  -1,  -1 },
  yaschik_8 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_9 = {  -1,  -1,  -1,  -1,  -1,  -1, 202,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
}
