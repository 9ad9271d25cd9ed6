/*
 * Keeps a circle's centre and radius and writes them to a private copy of the image's material.
 * The setters store their values and then call UpdateMat, as enabling does, so values set in the
 * scene arrive without a setter call.
 */
#include "game/ui/widgets/effects/CircleMask.h"

#include "engine/canvas/images/Image.h"
#include "engine/graphics/shading/PropertyId.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CircleMask, Behaviour> registered("CircleMask");

} // namespace

void CircleMask::Describe(TypeBuilder<CircleMask>& type) {
    type.Field<&CircleMask::x>("x").Field<&CircleMask::y>("y").Field<&CircleMask::Radius>("Radius");
}

void CircleMask::OnCreate() {
    const Handle<UI::Image> image = Owner().GetComponent<UI::Image>();
    // mat then stays empty, and UpdateMat returns early.
    if (!image || !image->material)
        return;
    image->material = image->material->Copy();
    image->SetVerticesDirty();
    mat = image->material;
}

void CircleMask::SetPos(float px, float py) {
    x = px;
    y = py;
    UpdateMat();
}

void CircleMask::SetRadius(int r) {
    Radius = static_cast<float>(r);
    UpdateMat();
}

void CircleMask::UpdateMat() {
    if (!mat)
        return;
    // The ids are built once, on the first call that has a material.
    static const PropertyId center("_Center"), radius("_Silder");
    mat->SetVector(center, {x, y, 0, 0});
    mat->SetFloat(radius, Radius);
}

} // namespace Game
