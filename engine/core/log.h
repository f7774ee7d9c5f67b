// The engine's log: lines stamped with the game-time clock, a level marker,
// the module tag and the reporting function, handed to the platform's log.
#pragma once

#include <cstdint>

enum LOG_Level { LOG_ERROR = 0, LOG_INFO = 1, LOG_WARNING = 2 };

constexpr int LOG_TEXT_SIZE = 256;  // texts and finished lines keep at most 255 characters

extern std::int32_t LOG_Clock;
extern char LOG_TimeStamp[64];

void LOG_ResetClock();
void LOG_AdvanceClock();
void LOG_FormatTime();

void LOG_Message(int level, const char* module, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void LOG_Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LOG_PrintRaw(const char* format, ...) __attribute__((format(printf, 1, 2)));
