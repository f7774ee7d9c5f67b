// Random numbers and the frame time as the board sees them: the engine's
// by default, a script of values or a fixed time in tests.
#pragma once

// Random in [a, b): a + r % (b - a) when a < b, else a.
int a1_random(int a, int b);
// Milliseconds of the current frame.
int a1_frame_ms();

// nullptr restores the engine's source.
void a1_random_use(int (*source)(int a, int b));
void a1_frame_ms_use(int (*source)());
