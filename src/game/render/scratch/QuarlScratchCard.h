#pragma once

#include "base/Event.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/resources/Texture2D.h"
#include "game/core/Prelude.h"

namespace Game {

/// A scratch-off card on a raw image whose material reveals what lies under "_MaskTex". Strokes are drawn as
/// brush dabs into a small square mask by a private camera; after each stroke the centre of the mask tells
/// how much is scratched, and OnScratchComplete follows once that reaches `minScratchPercentage`.
///
/// Card points run from (0, 0) at the rectangle's lower left to (1, 1) at its upper right, and so do the
/// mask's pixels: a dab at (0.25, 0.75) lands near pixel (16, 48) of the usual mask.
class QuarlScratchCard final : public Behaviour,
                               public UI::PointerDownHandler,
                               public UI::DragHandler,
                               public UI::PointerUpHandler {
public:
    static void Describe(TypeBuilder<QuarlScratchCard>& type);

    static constexpr std::string_view DRAW_LAYER_NAME = "ScratchCard";

    /// A fresh, empty mask, a share of 0 and no CPU copy.
    void ResetScratchCard();
    void OnPointerDown(UI::PointerEvent& event) override;
    void OnDrag(UI::PointerEvent& event) override;
    void OnPointerUp(UI::PointerEvent& event) override;
    /// Counts the scratched pixels of the sampled square, and raises OnScratchComplete at or above the
    /// threshold.
    void UpdateScratchPercentage();
    static bool IsValidPointer(const UI::PointerEvent& event);

    /// Strokes in card units.
    void StartScratching(Vector2 point);
    void ContinueScratching(Vector2 point);

    float ScratchPercentage() const { return m_scratchPercentage; }
    Handle<RenderTexture> ScratchTexture() const { return _scratchTexture; }

    /// The mask's side in pixels.
    int textureSize = 64;
    FilterMode filterMode = FilterMode::Bilinear;
    /// Its alpha shapes each dab.
    Handle<Texture> brushTexture;
    /// A dab's size as a share of the mask's side.
    float brushSize = 0.05f;
    float eraserStrength = 0.9f;
    float minScratchPercentage = 0.7f;
    Event<void()> OnScratchBegin;
    Event<void()> OnScratchComplete;
    Event<void()> OnScratchEnd;
    /// The sampled square: its left and bottom pixel, and its side. Clamped to the mask where it does not
    /// fit.
    int SAMPLE_RECT_CORNER = 16;
    int SAMPLE_RESOLUTION = 32;
    bool isEnableDrawing = true;

    Handle<UI::RawImage> _rawImage;
    Handle<UI::RectTransform> _rectTransform;
    Handle<RenderTexture> _scratchTexture;
    Handle<Material> _scratchMaterial;
    Handle<Camera> _uiCamera;
    Vector2 _lastMousePosition;
    bool _isDrawing = false;
    Handle<Texture2D> _readTexture;
    Handle<Texture2D> _savingTexture;
    Handle<Camera> _drawCamera;
    Handle<SceneObject> _brushQuad;
    Handle<Material> _brushMaterial;
    int _drawLayer = -1;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void FindUICamera();
    void CopyMaterial();
    void MakeDrawSystem();
    Vector2 CardPoint(Vector2 screenPoint) const;
    void DrawAt(Vector2 point);
    void KeepCpuCopy();

    float m_scratchPercentage = 0;
};

} // namespace Game
