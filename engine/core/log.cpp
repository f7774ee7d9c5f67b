// The engine's log lines (see log.h). Data inside a line is never read as a
// format: the finished line goes to the platform as plain text.
#include "engine/core/log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/main.h"

// Each line is built in fixed stack buffers and leaves through Emit. LOG_Message and LOG_Print
// rebuild LOG_TimeStamp from LOG_Clock on every call, while LOG_PrintRaw sends its text without a
// stamp. The clock moves only when LOG_AdvanceClock adds MAIN_FrameDelta, so that call belongs
// after the frame's delta has been set.
std::int32_t LOG_Clock = 0;
char LOG_TimeStamp[64] = "";

namespace {

void Emit(const char* line) {
    if (MAIN_Hge) MAIN_Hge->System_Log(line);  // nothing to write to before start-up or after shutdown
}

// Pads to a minimum width, not a fixed one: with 3 digits 7 gives "007" and 42 gives "042", but
// 100 hours print as "100".
void Pad(char* out, int size, std::int32_t v, int digits) {
    if (digits == 3)
        std::snprintf(out, size, v < 10 ? "00%i" : v < 100 ? "0%i" : "%i", static_cast<int>(v));
    else
        std::snprintf(out, size, v < 10 ? "0%i" : "%i", static_cast<int>(v));
}

}  // namespace

void LOG_ResetClock() {
    LOG_Clock = 0;
    LOG_TimeStamp[0] = '\0';
}

void LOG_AdvanceClock() { LOG_Clock += MAIN_FrameDelta; }

void LOG_FormatTime() {
    // For example 3723045 ms splits into 1 h, 2 min, 3 s and 45 ms, giving "01:02:03:045".
    const std::int32_t c = LOG_Clock;
    char h[16], m[16], s[16], ms[16];
    Pad(h, sizeof h, c / 3600000, 2);
    Pad(m, sizeof m, (c % 3600000) / 60000, 2);
    Pad(s, sizeof s, (c % 60000) / 1000, 2);
    Pad(ms, sizeof ms, c % 1000, 3);
    std::snprintf(LOG_TimeStamp, sizeof LOG_TimeStamp, "%s:%s:%s:%s", h, m, s, ms);
}

void LOG_Message(int level, const char* module, const char* function, const char* format, ...) {
    char text[LOG_TEXT_SIZE];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    LOG_FormatTime();
    // Any level other than error or warning gets the plain marker. The prefix shares the line
    // buffer with the text, so a long message loses its tail here.
    const char* pattern = level == LOG_ERROR     ? "{%s} [ ERROR :( ] %s.%s: %s"
                          : level == LOG_WARNING ? "{%s} [ WARNING :| ] %s.%s: %s"
                                                 : "{%s} [ :) ] %s.%s: %s";
    char line[LOG_TEXT_SIZE];
    // Lines longer than the buffer are cut.
    if (std::snprintf(line, sizeof line, pattern, LOG_TimeStamp, module, function, text) < 0) return;
    Emit(line);
}

void LOG_Print(const char* format, ...) {
    char text[LOG_TEXT_SIZE];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    LOG_FormatTime();
    char line[LOG_TEXT_SIZE];
    if (std::snprintf(line, sizeof line, "{%s} %s", LOG_TimeStamp, text) < 0) return;
    Emit(line);
}

void LOG_PrintRaw(const char* format, ...) {
    char text[LOG_TEXT_SIZE];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    Emit(text);
}
