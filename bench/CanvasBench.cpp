/*
 * Checks that images which do not change cost next to nothing to draw again. The first capture
 * builds the meshes, and the second is judged by its draw calls and by the meshes built or
 * uploaded.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/images/Image.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/resources/Texture2D.h"
#include "support/Report.h"

using namespace Engine;

int main() {
    const auto canvas = SceneObject::Create("Canvas")->AddComponent<UI::Canvas>();
    const auto sprite = Asset::Create<Sprite>(Asset::Create<Texture2D>(16, 16), Sprite::Shape());
    std::vector<Handle<UI::Image>> images;
    for (int i = 0; i < 1000; ++i) {
        const auto image = SceneObject::Create("Image", canvas->GetTransform())->AddComponent<UI::Image>();
        image->SetSprite(sprite);
        image->SetNativeSize();
        // A centred grid of 25 columns and 40 rows, 20 units apart: image 0 lies at (-240, -400),
        // image 999 at (240, 380).
        image->GetRectTransform().SetAnchoredPosition(Vector2(i % 25 - 12, i / 25 - 20) * 20);
        images.push_back(image);
    }
    // Sums the versions of all the meshes; only the difference between two readings means
    // anything.
    const auto meshesBuilt = [&] {
        unsigned count = 0;
        for (const auto& image : images)
            count += image->MeshVersion();
        return count;
    };

    Graphics::CaptureScreen();
    const unsigned builtBefore = meshesBuilt();
    Graphics::CaptureScreen();
    Bench::Limit(1, "1,000 unchanged images of one texture", Graphics::Stats().drawCalls, "draw calls");
    Bench::Limit(0, "1,000 unchanged images", meshesBuilt() - builtBefore + Graphics::Stats().meshUploads,
                 "meshes rebuilt");
    Bench::Figure("Preparing 1,000 unchanged images", Bench::SecondsPerCall([&] { canvas->PrepareDraws(); }),
                  "s");
}
