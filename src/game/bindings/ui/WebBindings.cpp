/*
 * Binds the web view component, so scripts can open a URL, trigger the close handler and reach the
 * button, area and view it uses.
 */
#include "game/bindings/Bindings.h"
#include "game/ui/web/CustomWebView.h"

namespace Game {
namespace {

void BindGlobal(Module& module) {
    Class<CustomWebView, Behaviour>(module, "CustomWebView")
        .Function<&CustomWebView::OpenUrl>("OpenUrl")
        .Function<&CustomWebView::OnCloseClicked>("OnCloseClicked")
        .Variable<&CustomWebView::closeButton>("closeButton")
        .Variable<&CustomWebView::webViewRect>("webViewRect")
        .Variable<&CustomWebView::webView>("webView");
}

const Bindings global("", BindGlobal);

} // namespace
} // namespace Game
