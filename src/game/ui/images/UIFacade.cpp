/*
 * Registers the panel description and its fields for scenes, and supplies the codec through which
 * an element's reference is written and resolved.
 */
#include "game/ui/images/UIFacade.h"

#include "engine/scene/types/RegisterType.h"

/// An element may be an engine object of any class.
template <>
struct Engine::Codec<Engine::Handle<Engine::Object>> {
    static Value Write(const Handle<Object>& field) { return field; }

    static void Read(const Value& value, Handle<Object>& field, References& references) {
        // The predicate accepts every object, so an element's `type` is not compared with what its
        // reference resolves to.
        field = references.Resolve(value, {typeid(Object), [](const Object&) { return true; }});
    }
};

namespace Game {
namespace {

const RegisterType<UIFacade, Behaviour> registered("UIFacade");

} // namespace

void UIElement::Describe(TypeBuilder<UIElement>& builder) {
    builder.Field<&UIElement::type>("type").Field<&UIElement::name>("name").Field<&UIElement::reference>(
        "reference");
}

void UIFacade::Describe(TypeBuilder<UIFacade>& type) {
    type.Field<&UIFacade::uiName>("uiName").Field<&UIFacade::uiElements>("uiElements");
}

} // namespace Game
