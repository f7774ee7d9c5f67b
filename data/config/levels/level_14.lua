-- Level 14: The hourglass.
-- Teaches: iron locks, which need two chains, and hidden crates, which show
-- nothing until they have taken enough knocks. The iron locks in the neck
-- hold the sand: open them to let the lower chamber fill again.
-- Goal total: 44 (tile layers).
--
-- MAP: 0 hole, 1 bare cell, 2/3/4 cell under 1/2/3 marble slabs.
-- YASCHIK: -1 random fill, 3 hidden crate (4 hits), 4 hidden crate (5 hits),
-- 5 hidden crate (6 hits), 12 iron lock.

MAP = {
  yy_0 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
  yy_1 = { 0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0 },
  yy_2 = { 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0 },
  yy_3 = { 0, 0, 0, 0, 1, 2, 2, 2, 2, 1, 0, 0, 0, 0 },
  yy_4 = { 0, 0, 0, 0, 0, 1, 3, 3, 1, 0, 0, 0, 0, 0 },
  yy_5 = { 0, 0, 0, 0, 0, 1, 3, 3, 1, 0, 0, 0, 0, 0 },
  yy_6 = { 0, 0, 0, 0, 1, 2, 2, 2, 2, 1, 0, 0, 0, 0 },
  yy_7 = { 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0 },
  yy_8 = { 0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0 },
  yy_9 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
}

YASCHIK = {
  yaschik_0 = {  -1,  -1,   3,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,   3,  -1,  -1 },
  yaschik_1 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_2 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_3 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_4 = {  -1,  -1,  -1,  -1,  -1,  12,  12,  12,  12,  -1,  -1,  -1,  -1,  -1 },
  yaschik_5 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_6 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_7 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_8 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_9 = {  -1,  -1,   4,  -1,  -1,  -1,   5,   5,  -1,  -1,  -1,   4,  -1,  -1 },
}
