-- Level 22: The star.
-- A six-pointed star: hidden crates sit in its tips, bonuses wait in its
-- arms, and the heart is a triple slab. The top tip starts with a chain.
-- Goal total: 52 (tile layers).
--
-- MAP: 0 hole, 1 bare cell, 2/3/4 cell under 1/2/3 marble slabs.
-- YASCHIK: -1 random fill, 3 hidden crate (4 hits), 4 hidden crate (5 hits),
-- 5 hidden crate (6 hits), 106 element of colour 6, 312 down-right bonus,
-- 315 up-left bonus, 321 all-lines bonus.

MAP = {
  yy_0 = { 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0 },
  yy_1 = { 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0 },
  yy_2 = { 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1, 1 },
  yy_3 = { 0, 1, 1, 1, 2, 2, 3, 3, 2, 2, 1, 1, 1, 0 },
  yy_4 = { 0, 0, 1, 2, 3, 3, 4, 4, 3, 3, 2, 1, 0, 0 },
  yy_5 = { 0, 0, 1, 2, 3, 3, 4, 4, 3, 3, 2, 1, 0, 0 },
  yy_6 = { 0, 1, 1, 1, 2, 2, 3, 3, 2, 2, 1, 1, 1, 0 },
  yy_7 = { 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1, 1 },
  yy_8 = { 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0 },
  yy_9 = { 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0 },
}

YASCHIK = {
  yaschik_0 = {  -1,  -1,  -1,  -1,  -1,  -1, 106, 106,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_1 = {  -1,  -1,  -1,  -1,  -1,  -1, 106,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_2 = {   3,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,   4 },
  yaschik_3 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_4 = {  -1,  -1, 312,  -1,  -1,  -1, 321,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_5 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1, 315,  -1,  -1 },
  yaschik_6 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_7 = {   5,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,   5 },
  yaschik_8 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_9 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
}
