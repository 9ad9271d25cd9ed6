/*
 * Registers the element and describes its sizes and its ignore flag.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<LayoutElement, Behaviour> registered("LayoutElement");
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    // These are bound through their setters rather than as plain fields, because the setters also
    // mark the layout dirty.
    type.Property<&LayoutElement::MinSize, &LayoutElement::SetMinSize>("minSize")
        .Property<&LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize>("preferredSize")
        .Property<&LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize>("flexibleSize")
        .Property<&LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoresLayout>("ignoreLayout");
}

} // namespace Engine::UI
