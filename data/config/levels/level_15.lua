-- Level 15: The painted amphora.
-- Teaches: preset elements. The painted bands start with their colours in
-- place, so find the ready chains before the first move; the gems on the
-- handles and the foot join any chain, and the mouth starts empty.
-- Goal total: 32 (tile layers).
--
-- MAP: 0 hole, 1 bare cell, 2/3/4 cell under 1/2/3 marble slabs.
-- YASCHIK: -1 random fill, 100 element of colour 0, 101 element of colour 1,
-- 102 element of colour 2, 103 element of colour 3, 104 element of colour 4,
-- 105 element of colour 5, 201 emerald, 202 emerald, 338 starts empty,
-- 339 starts empty, 340 starts empty, 341 starts empty.

MAP = {
  yy_0 = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
  yy_1 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
  yy_2 = { 0, 0, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 0, 0 },
  yy_3 = { 0, 0, 1, 0, 1, 2, 2, 2, 2, 1, 0, 1, 0, 0 },
  yy_4 = { 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 0, 0 },
  yy_5 = { 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0 },
  yy_6 = { 0, 0, 0, 1, 2, 3, 3, 3, 3, 2, 1, 0, 0, 0 },
  yy_7 = { 0, 0, 0, 0, 1, 2, 2, 2, 2, 1, 0, 0, 0, 0 },
  yy_8 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
  yy_9 = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
}

YASCHIK = {
  yaschik_0 = {  -1,  -1,  -1,  -1,  -1, 338, 339, 340, 341,  -1,  -1,  -1,  -1,  -1 },
  yaschik_1 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_2 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_3 = {  -1,  -1, 201,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1, 201,  -1,  -1 },
  yaschik_4 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_5 = {  -1,  -1,  -1,  -1, 100, 100, 100, 105, 105, 105,  -1,  -1,  -1,  -1 },
  yaschik_6 = {  -1,  -1,  -1,  -1, 102, 103, 104, 104, 103, 102,  -1,  -1,  -1,  -1 },
  yaschik_7 = {  -1,  -1,  -1,  -1,  -1, 101, 101, 101,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_8 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
  yaschik_9 = {  -1,  -1,  -1,  -1,  -1,  -1, 202,  -1,  -1,  -1,  -1,  -1,  -1,  -1 },
}
