/*
 * Lets the user rub marks into a mask texture by dragging over an image, and reports how much has
 * been rubbed. Pointer events are turned into points on the card, and each point is drawn as one
 * dab of a brush quad, rendered by a private camera into the mask. After each dab the mask is read
 * back and merged into a saved copy. Lifting the pointer measures a square window of the mask and
 * may raise OnScratchComplete. ResetScratchCard starts over with a cleared mask and no saved copy.
 */
#include "game/render/scratch/QuarlScratchCard.h"

#include "base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/shading/Material.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const PropertyId kMaskTex("_MaskTex");

const RegisterType<QuarlScratchCard, Behaviour> registered("QuarlScratchCard");

// The weights add up to 1, so white gives 1 and black 0. Alpha plays no part.
float Luminance(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

} // namespace

void QuarlScratchCard::Describe(TypeBuilder<QuarlScratchCard>& type) {
    type.Field<&QuarlScratchCard::textureSize>("textureSize")
        .Field<&QuarlScratchCard::filterMode>("filterMode")
        .Field<&QuarlScratchCard::brushTexture>("brushTexture")
        .Field<&QuarlScratchCard::brushSize>("brushSize")
        .Field<&QuarlScratchCard::eraserStrength>("eraserStrength")
        .Field<&QuarlScratchCard::minScratchPercentage>("minScratchPercentage")
        .Field<&QuarlScratchCard::isEnableDrawing>("isEnableDrawing");
}

// The image has to be found before its material is copied, and the material copied before the
// reset, which binds the new mask to that copy.
void QuarlScratchCard::OnCreate() {
    _rawImage = Owner().GetComponent<UI::RawImage>();
    _rectTransform = Owner().GetComponent<UI::RectTransform>();
    FindUICamera();
    CopyMaterial();
    MakeDrawSystem();
    ResetScratchCard();
}

void QuarlScratchCard::FindUICamera() {
    const auto canvas = Owner().GetComponentInParent<UI::Canvas>();
    // The main camera stands in when there is no canvas or its root has no event camera.
    _uiCamera = canvas ? canvas->Root().EventCamera() : nullptr;
    if (!_uiCamera)
        _uiCamera = Camera::Main();
}

void QuarlScratchCard::CopyMaterial() {
    if (!_rawImage || !_rawImage->material) {
        Log::Error("Scratch card material not set!");
        return;
    }
    // The card works on its own copy, so setting its mask does not change other images that use
    // the same material.
    _scratchMaterial = _rawImage->material->Copy();
    _rawImage->material = _scratchMaterial;
}

void QuarlScratchCard::MakeDrawSystem() {
    _drawLayer = Layers::Find(DRAW_LAYER_NAME);
    // Stopping here leaves the draw camera and brush unset, so DrawAt returns early and pointer
    // input leaves no marks. The message asks for a layer named ScratchCard to be created first.
    if (_drawLayer < 0) {
        Log::Error("请先创建名为ScratchCard的图层");
        return;
    }
    const auto cameraObject = SceneObject::Create("DrawCamera");
    // The object stays inactive while the camera is set up, and the camera itself is disabled
    // before the object is activated, so it does not render by itself. DrawAt renders it on
    // demand.
    cameraObject->SetActive(false);
    _drawCamera = cameraObject->AddComponent<Camera>();
    _drawCamera->orthographic = true;
    // Half the view height, so the view is one unit high, and also one unit wide on the square
    // mask. A quad's scale is therefore its share of the card.
    _drawCamera->orthographicSize = 0.5f;
    _drawCamera->nearClipPlane = 0.01f;
    _drawCamera->farClipPlane = 2;
    // Without clearing, each dab adds to the ones already in the mask.
    _drawCamera->clearFlags = CameraClearFlags::Nothing;
    _drawCamera->cullingMask = 1 << _drawLayer;
    // The rain and the other screen features would mark the card scratched.
    _drawCamera->useRendererFeatures = false;
    _drawCamera->SetEnabled(false);
    cameraObject->SetActive(true);
    // Since the camera survives scene changes, OnDestroy has to remove it explicitly.
    KeepAcrossScenes(*cameraObject);

    _brushMaterial = Asset::Create<Material>(BuiltIn::GetShader("Engine/Sprite"));
    _brushMaterial->SetMainTexture(brushTexture);
    // The strength is the alpha of the brush tint, so a lower value makes each dab fainter.
    _brushMaterial->SetMainColor({1, 1, 1, eraserStrength});

    _brushQuad = CreatePrimitive(Primitive::Quad);
    for (const Handle<Collider>& collider : _brushQuad->GetComponents<Collider>())
        DestroyImmediate(collider);
    _brushQuad->SetName("ScratchBrush");
    _brushQuad->SetLayer(_drawLayer);
    _brushQuad->GetTransform().SetParent(_drawCamera->GetTransform());
    _brushQuad->GetComponent<MeshRenderer>()->SetSharedMaterial(_brushMaterial);
    // The brush is shown only for the duration of a render in DrawAt.
    _brushQuad->SetActive(false);
}

// Replaces the mask and returns the progress to zero. The new target is a different object, so the
// material and the image both have to be pointed at it again.
void QuarlScratchCard::ResetScratchCard() {
    if (_scratchTexture)
        RenderTexture::ReleaseTemporary(_scratchTexture);
    _scratchTexture =
        RenderTexture::GetTemporary({.width = std::max(textureSize, 1), .height = std::max(textureSize, 1)});
    _scratchTexture->filterMode = filterMode;
    // A pooled target may still hold pixels from an earlier use.
    RenderContext(*_scratchTexture).Clear(true, Color());
    if (_scratchMaterial)
        _scratchMaterial->SetTexture(kMaskTex, _scratchTexture);
    if (_rawImage)
        _rawImage->texture = _scratchTexture;
    m_scratchPercentage = 0;
    _isDrawing = false;
    if (!_readTexture)
        _readTexture =
            Asset::Create<Texture2D>(std::max(SAMPLE_RESOLUTION, 1), std::max(SAMPLE_RESOLUTION, 1));
    // If the saved copy stayed, the next dab would merge the old strokes back into the new mask.
    // Dropping it also keeps its size equal to that of the target.
    if (_savingTexture)
        Destroy(_savingTexture);
    _savingTexture = nullptr;
}

bool QuarlScratchCard::IsValidPointer(const UI::PointerEvent& event) {
    return event.button == UI::PointerButton::Left;
}

void QuarlScratchCard::OnPointerDown(UI::PointerEvent& event) {
    if (!IsValidPointer(event) || !isEnableDrawing)
        return;
    _isDrawing = true;
    StartScratching(CardPoint(event.position));
    // Listeners are told after the first dab has been drawn.
    RaiseGuarded(OnScratchBegin);
}

// A drag draws only after a press that was accepted, so one that began while drawing was disabled
// leaves no marks.
void QuarlScratchCard::OnDrag(UI::PointerEvent& event) {
    if (_isDrawing && IsValidPointer(event) && isEnableDrawing)
        ContinueScratching(CardPoint(event.position));
}

void QuarlScratchCard::OnPointerUp(UI::PointerEvent&) {
    if (!_isDrawing || !isEnableDrawing)
        return;
    _isDrawing = false;
    // The end is announced before the measurement, so a listener here still sees the previous
    // percentage. OnScratchComplete, if due, follows.
    RaiseGuarded(OnScratchEnd);
    UpdateScratchPercentage();
}

// Turns a screen position into a fraction of the card. With a left edge at -100 and a width of
// 200, a local x of 50 gives 150 / 200 = 0.75. Positions beyond the edges are not clamped, so a
// local x of 150 gives 1.25.
Vector2 QuarlScratchCard::CardPoint(Vector2 screenPoint) const {
    if (!_rectTransform)
        return {};
    const auto canvas = Owner().GetComponentInParent<UI::Canvas>();
    const std::optional<Vector2> local =
        canvas ? canvas->ScreenToLocal(*_rectTransform, screenPoint) : std::nullopt;
    const Rect rect = _rectTransform->GetRect();
    if (!local || rect.width <= 0 || rect.height <= 0)
        return {};
    // From the rectangle's own corner, which is the centre's formula for a centred pivot.
    return {(local->x - rect.x) / rect.width, (local->y - rect.y) / rect.height};
}

void QuarlScratchCard::StartScratching(Vector2 point) {
    _lastMousePosition = point;
    DrawAt(point);
}

void QuarlScratchCard::ContinueScratching(Vector2 point) {
    const float distance = Vector2::Distance(_lastMousePosition, point);
    if (distance > 0.1f) {
        const int dabs =
            static_cast<int>(std::ceil(distance / (brushSize * static_cast<float>(textureSize) * 0.1f)));
        // Both ends are included: with 2 dabs the shares are 0, 0.5 and 1, so the stroke joins the
        // previous point and reaches the new one.
        for (int index = 0; index <= dabs; ++index) {
            const float share = std::clamp(static_cast<float>(index) / static_cast<float>(dabs), 0.0f, 1.0f);
            DrawAt(_lastMousePosition + (point - _lastMousePosition) * share);
        }
    } else {
        DrawAt(point);
    }
    // Set after either branch, so the next segment starts where this one ended.
    _lastMousePosition = point;
}

void QuarlScratchCard::DrawAt(Vector2 point) {
    if (!brushTexture || !_scratchTexture || !_drawCamera || !_brushQuad)
        return;
    // The brush side as a share of the mask. A brush size of 0.1 with a 512 texture gives 51.2 /
    // 512 = 0.1 of the card.
    const float side = brushSize * static_cast<float>(textureSize) /
                       static_cast<float>(std::min(_scratchTexture->Width(), _scratchTexture->Height()));
    _brushQuad->GetTransform().SetLocalScale({side, side, 1});
    // The target first, so that even the first dab sees the mask's square.
    _drawCamera->targetTexture = _scratchTexture;
    // The quad is placed just past the near plane, at a depth of 0.011, since anything nearer than
    // 0.01 would be clipped.
    _brushQuad->GetTransform().SetPosition(
        _drawCamera->ViewportToWorldPoint({point.x, point.y, _drawCamera->nearClipPlane + 0.001f}));
    _brushQuad->SetActive(true);
    RenderPipeline::RenderCamera(*_drawCamera, RenderPipeline::CameraHooks::Skip);
    _brushQuad->SetActive(false);
    KeepCpuCopy();
}

// Merges the mask into a saved texture and writes the result back. Pixels with zero alpha in the
// target keep their saved value, so earlier strokes persist even if the target loses them. This
// reads and walks the whole mask for every dab, 262144 pixels at a size of 512.
void QuarlScratchCard::KeepCpuCopy() {
    Image drawn = _scratchTexture->ReadPixels();
    if (!_savingTexture) {
        _savingTexture = Asset::Create<Texture2D>(drawn);
        return;
    }
    Image merged = _savingTexture->ToImage();
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            if (drawn.At(x, y).a != 0)
                merged.Set(x, y, drawn.At(x, y));
        }
    }
    _savingTexture->LoadRawData(merged.Bytes());
    // The merged pixels must be uploaded before the blit, which reads the texture on the graphics
    // side.
    _savingTexture->Apply();
    Graphics::Blit(*_savingTexture, *_scratchTexture);
}

void QuarlScratchCard::UpdateScratchPercentage() {
    if (!_scratchTexture || !_readTexture)
        return;
    const Image mask = _scratchTexture->ReadPixels();
    // The window is cut to the mask. With a corner at 100, a resolution of 200 and a mask 256
    // wide, columns 100 to 255 are read, and the share is taken over those 156 columns.
    const int left = std::clamp(SAMPLE_RECT_CORNER, 0, mask.Width());
    const int bottom = std::clamp(SAMPLE_RECT_CORNER, 0, mask.Height());
    const int right = std::clamp(SAMPLE_RECT_CORNER + SAMPLE_RESOLUTION, left, mask.Width());
    const int top = std::clamp(SAMPLE_RECT_CORNER + SAMPLE_RESOLUTION, bottom, mask.Height());
    int scratched = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // The comparison adds 1 for a pixel brighter than 0.1 and 0 otherwise, so very faint
            // marks do not count.
            scratched += Luminance(mask.At(x, y)) > 0.1f;
            if (x - left < _readTexture->Width() && y - bottom < _readTexture->Height())
                _readTexture->SetPixel(x - left, y - bottom, mask.At(x, y));
        }
    }
    _readTexture->Apply();
    const int read = (right - left) * (top - bottom);
    m_scratchPercentage = read > 0 ? static_cast<float>(scratched) / static_cast<float>(read) : 0;
    // This is checked after each finished stroke. With a threshold of 0.5, strokes ending at 0.6
    // and then 0.7 both raise the event, so listeners must accept repeats.
    if (m_scratchPercentage >= minScratchPercentage)
        RaiseGuarded(OnScratchComplete);
}

// Each part is checked first, because setup may have stopped early for want of a layer or a
// material.
void QuarlScratchCard::OnDestroy() {
    if (_drawCamera)
        Destroy(_drawCamera->Owner());
    if (_brushQuad)
        Destroy(_brushQuad);
    if (_brushMaterial)
        Destroy(_brushMaterial);
    if (_scratchTexture) {
        // Once pooled the target is someone else's, so the image must not go on showing it.
        if (_rawImage && _rawImage->texture == _scratchTexture)
            _rawImage->texture = nullptr;
        RenderTexture::ReleaseTemporary(_scratchTexture);
    }
    if (_readTexture)
        Destroy(_readTexture);
    if (_rawImage && _scratchMaterial && _rawImage->material == _scratchMaterial) {
        // The image lets go of the copy before it is destroyed, so it is not left holding a dead
        // material.
        _rawImage->material = nullptr;
        Destroy(_scratchMaterial);
    }
    if (_savingTexture)
        Destroy(_savingTexture);
}

} // namespace Game
