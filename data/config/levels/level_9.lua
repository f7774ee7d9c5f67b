-- Level 9: The colonnade.
-- Teaches: bonuses. A bonus joins a chain of any colour and fires lightning
-- along its arrows, breaking slabs and stones on the way; the time bonus adds
-- seconds to the timer and the points bonus adds to the score.
-- Goal total: 36 (tile layers).
--
-- MAP: 0 hole, 1 bare cell, 2/3/4 cell under 1/2/3 marble slabs.
-- YASCHIK: -1 random fill, 300 time bonus, 301 points bonus,
-- 316 up-right+down-left bonus, 317 up+down bonus,
-- 318 down-right+up-left bonus, 320 ring bonus.

MAP = {
  yy_0 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
  yy_1 = { 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1 },
  yy_2 = { 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0 },
  yy_3 = { 0, 1, 2, 0, 0, 1, 2, 2, 1, 0, 0, 2, 1, 0 },
  yy_4 = { 0, 1, 2, 0, 0, 1, 2, 2, 1, 0, 0, 2, 1, 0 },
  yy_5 = { 0, 1, 2, 0, 0, 1, 2, 2, 1, 0, 0, 2, 1, 0 },
  yy_6 = { 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0 },
  yy_7 = { 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1 },
  yy_8 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
  yy_9 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
}

YASCHIK = {
  yaschik_0 = {  -1,  -1,  -1, 316,  -1,  -1, 301, 301,  -1,  -1, 318,  -1,  -1,  -1 },
  yaschik_1 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_2 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_3 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_4 = {  -1, 317,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1, 317,  -1 },
  yaschik_5 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_6 = {  -1,  -1,  -1,  -1,  -1,  -1, 320, 320,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_7 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_8 = { 300,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1, 300 },
  yaschik_9 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
}
