/*
 * Gives scripts the web view: loading and placing a page, showing and hiding it, reading its state
 * and hearing of its progress.
 */
#include "engine/graphics/resources/Texture2D.h"
#include "engine/web/WebView.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

using UI::WebView;

// Show fills its last two parameters with false and 0.4 when a script omits them. The four
// notifications are bound as events, but OnShouldClose is a variable, so a script reads or assigns
// it as one value instead of subscribing to it.
void BindWebView(Module& module) {
    Class<WebView, UI::RawImage>(module, "WebView")
        .Function<&WebView::Load>("Load")
        .Function<&WebView::Reload>("Reload")
        .Function<&WebView::SetFrame>("SetFrame")
        .Function<&WebView::FollowRect>("FollowRect")
        .Function<&WebView::Show>("Show", Defaults(false, 0.4f))
        .Function<&WebView::Hide>("Hide")
        .Variable<&WebView::IsShown>("isShown")
        .Variable<&WebView::Url>("url")
        .Variable<&WebView::Title>("title")
        .Variable<&WebView::IsLoading>("isLoading")
        .Variable<&WebView::PageSize>("pageSize")
        .Variable<&WebView::PageTexture>("pageTexture")
        .Variable<&WebView::showSpinnerWhileLoading>("showSpinnerWhileLoading")
        .Event<&WebView::OnPageStarted>("OnPageStarted")
        .Event<&WebView::OnPageFinished>("OnPageFinished")
        .Event<&WebView::OnLoadingErrorReceived>("OnLoadingErrorReceived")
        .Event<&WebView::OnContentProcessTerminated>("OnContentProcessTerminated")
        .Variable<&WebView::OnShouldClose>("OnShouldClose");
}

// The web view goes to "Engine.UI", apart from the scene and physics types.
const Bindings web("Engine.UI", BindWebView);

} // namespace
} // namespace Game
