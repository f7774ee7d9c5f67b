// The one checked formatter for formats that come from data (static texts,
// captions, tips): each conversion is checked against the argument given,
// and a conversion that does not match, or one it does not know, is printed
// as it stands, with one log line. Player-entered text is never a format:
// print it through "%s".
#pragma once

#include <string>

enum FMT_ArgKind { FMT_INT, FMT_DOUBLE, FMT_TEXT };

struct FMT_Arg {
    FMT_ArgKind kind;
    long long i;
    double d;
    const char* s;
};

inline FMT_Arg FMT_MakeArg(int v) { return {FMT_INT, v, 0, nullptr}; }
inline FMT_Arg FMT_MakeArg(long v) { return {FMT_INT, v, 0, nullptr}; }
inline FMT_Arg FMT_MakeArg(long long v) { return {FMT_INT, v, 0, nullptr}; }
inline FMT_Arg FMT_MakeArg(unsigned v) { return {FMT_INT, static_cast<long long>(v), 0, nullptr}; }
inline FMT_Arg FMT_MakeArg(double v) { return {FMT_DOUBLE, 0, v, nullptr}; }
inline FMT_Arg FMT_MakeArg(float v) { return {FMT_DOUBLE, 0, v, nullptr}; }
inline FMT_Arg FMT_MakeArg(const char* v) { return {FMT_TEXT, 0, 0, v ? v : ""}; }
inline FMT_Arg FMT_MakeArg(const std::string& v) { return {FMT_TEXT, 0, 0, v.c_str()}; }

// Accepted: %d %i (integers), %u %x (integers, as unsigned), %s (texts),
// %f %.Nf (numbers; an integer argument is taken as a number too), %%, with
// the flags "-", "0", " ", "+" and a width. `who` names the caller in the log
// line ("module.function"); the line is written once per call at most.
std::string FMT_Format(const char* format, const FMT_Arg* args, int count, const char* who);

template <typename... A>
std::string FMT_Print(const char* who, const char* format, const A&... a) {
    const FMT_Arg args[] = {FMT_MakeArg(a)..., FMT_Arg{FMT_TEXT, 0, 0, ""}};
    return FMT_Format(format, args, static_cast<int>(sizeof...(A)), who);
}
