// Motion modules: move an effect's point from a start toward an end at the
// speed the effect gives each frame. 1 a straight line, 2 free motion along a
// heading curve, 3 a smooth path through offsets from the start, 4 a smooth
// arc through one random middle point (3 and 4 are Catmull-Rom splines).
#pragma once

#include <boost/function.hpp>

#include <map>
#include <memory>
#include <vector>

#include "engine/media/fx_curve.h"

struct lua_State;

class CFXMotionModule {
public:
    virtual ~CFXMotionModule() = default;
    virtual std::unique_ptr<CFXMotionModule> Clone() const = 0;
    virtual void Start(float start_x, float start_y, float end_x, float end_y) = 0;
    virtual void Update(float dt, float speed) = 0;
    virtual bool IsMoving() const = 0;
    virtual float GetX() const = 0;
    virtual float GetY() const = 0;
    virtual float GetAngle() const = 0;     // radians
    virtual float GetProgress() const = 0;  // 0..1
};

class CFXMotionLine : public CFXMotionModule {
public:
    std::unique_ptr<CFXMotionModule> Clone() const override { return std::make_unique<CFXMotionLine>(*this); }
    void Start(float sx, float sy, float ex, float ey) override;
    void Update(float dt, float speed) override;
    bool IsMoving() const override { return travelled_ < length_; }
    float GetX() const override { return start_x_ + travelled_ * unit_x_; }
    float GetY() const override { return start_y_ + travelled_ * unit_y_; }
    float GetAngle() const override { return angle_; }  // from +y toward +x: 0 = down, pi/2 = right
    float GetProgress() const override { return length_ > 0 ? travelled_ / length_ : 0; }

private:
    float start_x_ = 0, start_y_ = 0, end_x_ = 0, end_y_ = 0;
    float unit_x_ = 0, unit_y_ = 0, angle_ = 0, length_ = 0, travelled_ = 0;
};

class CFXMotionDirection : public CFXMotionModule {
public:
    explicit CFXMotionDirection(boost::function<float(float)> heading) : heading_(std::move(heading)) {}
    std::unique_ptr<CFXMotionModule> Clone() const override { return std::make_unique<CFXMotionDirection>(*this); }
    void Start(float sx, float sy, float ex, float ey) override;
    void Update(float dt, float speed) override;
    bool IsMoving() const override { return false; }
    float GetX() const override { return x_; }
    float GetY() const override { return y_; }
    float GetAngle() const override;  // degrees: the heading curve at the module's own time
    float GetProgress() const override { return 0; }

private:
    float Heading() const;
    float x_ = 0, y_ = 0, time_ = 0;
    boost::function<float(float)> heading_;
};

class CFXMotionSpline : public CFXMotionModule {
public:
    void Update(float dt, float speed) override;
    bool IsMoving() const override { return !finished_; }
    float GetX() const override;
    float GetY() const override;
    float GetAngle() const override;  // radians: 0 = right, pi/2 = down
    float GetProgress() const override;
    void Reset();

protected:
    void SetPoints(std::vector<FXPoint> points);

private:
    FXPoint At(int segment, float t) const;
    float SegmentLength(int segment) const;

    std::vector<FXPoint> points_;
    std::vector<float> cumulative_;
    int segment_ = 0;
    float total_ = 0;
    float t_ = 0;
    bool finished_ = false;
};

class CFXMotionStartPath : public CFXMotionSpline {
public:
    explicit CFXMotionStartPath(std::vector<FXPoint> offsets) : offsets_(std::move(offsets)) {}
    std::unique_ptr<CFXMotionModule> Clone() const override { return std::make_unique<CFXMotionStartPath>(*this); }
    void Start(float sx, float sy, float ex, float ey) override;

private:
    std::vector<FXPoint> offsets_;
};

class CFXMotionRandomArc : public CFXMotionSpline {
public:
    // Draws the radius factor and the angle offset once.
    CFXMotionRandomArc(float rmin, float rmax, float angle_dir_deg, float angle_spread_deg);
    std::unique_ptr<CFXMotionModule> Clone() const override { return std::make_unique<CFXMotionRandomArc>(*this); }
    void Start(float sx, float sy, float ex, float ey) override;

private:
    float radius_factor_;
    float angle_offset_;
};

// The registry of module kinds by type number; one per program.
class CFXMotionFactory {
public:
    using Maker = boost::function<std::unique_ptr<CFXMotionModule>(lua_State*)>;
    static CFXMotionFactory& Instance();
    // The motion table {type, data} on the top of the stack; none for an unknown type.
    std::unique_ptr<CFXMotionModule> Create(lua_State* L);
    void Register(int type, Maker maker);

private:
    CFXMotionFactory();
    std::map<int, Maker> makers_;
};
