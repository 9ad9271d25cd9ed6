/*
 * One evaluation: the tree advances first and gathers its events in a local list, then a living,
 * enabled animator shows the tree at its new time.
 */
#include "engine/animation/graph/AnimationGraph.h"

#include "engine/animation/animator/Animator.h"

namespace Engine {

void AnimationGraph::Evaluate(float seconds) {
    if (!source)
        return;
    std::vector<AnimationEvent> passed;
    source->Advance(seconds, passed);
    if (Animator* animator = m_output.Get(); animator && animator->IsEnabled()) {
        animator->m_frameOfGraph = Time::FrameCount();
        animator->Show(*source, passed);
    }
}

} // namespace Engine
