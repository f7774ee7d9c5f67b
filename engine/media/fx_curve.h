// Effect curves: functions of one float given in the engine data as short
// tables of points, either piecewise linear or the running integral of a
// piecewise-linear rate. A point's y may be a random draw between two bounds,
// made once when the curve is read.
#pragma once

#include <boost/function.hpp>

#include <vector>

struct lua_State;

struct FXPoint {
    float x;
    float y;
};

// One animated property: param 0 takes the effect time (seconds), param 1
// the motion progress (0..1); a period above 0 wraps the argument. An empty
// func means "no curve": the property keeps its default.
struct FXCurve {
    int param = 0;
    float period = 0;
    boost::function<float(float)> func;
};

// Kind 1.
class PieceLinearFuntion {
public:
    explicit PieceLinearFuntion(std::vector<FXPoint> points) : points_(std::move(points)) {}
    float Evaluate(float t);
    float operator()(float t) { return Evaluate(t); }

private:
    bool sorted_ = false;
    std::vector<FXPoint> points_;
};

// Kind 2: the integral of a piecewise-linear rate, from a start value.
class PieceLinearDerivateFuntion {
public:
    PieceLinearDerivateFuntion(std::vector<FXPoint> points, float start_value)
        : points_(std::move(points)), start_value_(start_value) {}
    float Evaluate(float t);
    float operator()(float t) { return Evaluate(t); }

private:
    bool table_built_ = false;
    std::vector<FXPoint> points_;
    std::vector<float> values_;
    float start_value_;
};

// Reads the curve table on the top of the stack (keys type, param, period,
// data, start_value); leaves the stack as it found it.
FXCurve FX_ReadCurve(lua_State* L);
// Reads the flat x, min, max array on the top of the stack; x is multiplied by unit.
std::vector<FXPoint> FX_ReadCurvePoints(lua_State* L, float unit);

// Where the curves' and motion modules' random draws come from: the
// platform's Random_Float unless a test sets its own.
using FX_RandomSource = float (*)(float min, float max);
void FX_SetRandomSource(FX_RandomSource source);  // nullptr: back to the platform's
float FX_Random(float min, float max);
