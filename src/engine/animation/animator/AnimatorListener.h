#pragma once

namespace Engine {

/// A behaviour on an animator's object that hears the animator's moments. Disabled ones hear nothing.
class AnimatorListener {
public:
    /// Once a pose has been applied, before the inverse-kinematics pass of that layer solves: the moment to
    /// set the animator's goals. Only an animator with an avatar has this pass, and only layer 0.
    virtual void OnAnimatorIK(int layer) = 0;
    /// After every step, once the pose is final.
    virtual void OnAnimatorMove() = 0;

protected:
    ~AnimatorListener() = default;
};

} // namespace Engine
