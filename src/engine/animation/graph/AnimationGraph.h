#pragma once

#include "engine/animation/graph/AnimationNode.h"

namespace Engine {

class Animator;

/// Drives an animator from a tree of nodes, and moves only when its owner evaluates it. In a frame in which
/// it has, the animator's controller stands still.
class AnimationGraph {
public:
    AnimationGraph(std::string name, Handle<Animator> output)
        : m_name(std::move(name)), m_output(std::move(output)) {}

    const std::string& Name() const { return m_name; }

    /// Advances the nodes, poses the objects and, last, sends the events that were passed, whose receivers
    /// may change or destroy the graph. Without a living, enabled animator the nodes only advance.
    void Evaluate(float seconds);

    /// The root of the tree, if any.
    std::shared_ptr<AnimationNode> source;

private:
    std::string m_name;
    Handle<Animator> m_output;
};

} // namespace Engine
