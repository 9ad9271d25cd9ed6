#pragma once

#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// One indicator toggle per page, copied from a template beside it. Only the current page's is on.
class PageControl : public Behaviour {
public:
    static void Describe(TypeBuilder<PageControl>& type);

    void SetNumberOfPages(int number);
    /// Ignores an index without an indicator.
    void SetCurrentPage(int index);

    const std::vector<Handle<UI::Toggle>>& Indicators() const { return indicators; }

    Handle<UI::Toggle> indicatorBase;

private:
    void OnCreate() override;

    std::vector<Handle<UI::Toggle>> indicators;
};

} // namespace Game
