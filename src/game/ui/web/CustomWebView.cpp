/*
 * Holds one web view in a child object and takes it through opening, replacing and closing.
 * OpenUrl makes a new view in place of the old one; the close button, the page's own close request
 * and a failed OpenUrlMessage lead to OnCloseClicked, which destroys the panel's object. These
 * paths and OnDestroy share DestroyWebView, which destroys nothing when there is no view.
 */
#include "game/ui/web/CustomWebView.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/canvas/Canvas.h"
#include "engine/host/Screen.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<CustomWebView, Behaviour> registered("CustomWebView");
}

void CustomWebView::Describe(TypeBuilder<CustomWebView>& type) {
    type.Field<&CustomWebView::closeButton>("closeButton")
        .Field<&CustomWebView::webViewRect>("webViewRect")
        .Field<&CustomWebView::webView>("webView")
        .Message<&CustomWebView::OpenUrlMessage>("OpenUrl")
        .Message<&CustomWebView::OnCloseClicked>("OnCloseClicked");
}

void CustomWebView::OnCreate() {
    if (closeButton)
        closeButton->onClick += Delegate<void()>(this, &CustomWebView::OnCloseClicked);
}

void CustomWebView::OnStart() {
    if (const Handle<UI::Canvas> canvas = Owner().GetComponent<UI::Canvas>()) {
        // Within the "Popup" layer, canvases with an order below 1000 stay behind the panel.
        canvas->sortingLayerName = "Popup";
        canvas->sortingOrder = 1000;
    }
}

void CustomWebView::OpenUrl(const std::string& url) {
    // Checked before the old view goes, so a refused address leaves the present page in place when
    // OpenUrl is called directly.
    if (!WebSurface::IsWebAddress(url))
        throw ArgumentError("the web view opens only http and https addresses");
    DestroyWebView();
    const Handle<SceneObject> object =
        SceneObject::Create("WebView", Handle<Transform>(Owner().GetTransform()));
    // First among the panel's children, so that the panel's own controls stay in front of the page.
    object->GetTransform().SetSiblingIndex(0);
    webView = object->AddComponent<UI::WebView>();
    if (webViewRect)
        webView->FollowRect(webViewRect);
    else
        webView->SetFrame({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    webView->showSpinnerWhileLoading = true;
    webView->OnShouldClose = Delegate<bool(UI::WebView&)>(this, &CustomWebView::OnShouldClose);
    webView->Load(url);
    webView->Show(false, 0.4f);
}

void CustomWebView::OpenUrlMessage(const std::string& url) {
    try {
        OpenUrl(url);
    } catch (const std::exception& error) {
        Log::Warning(Format("{0} cannot show the page: {1}", Owner().Name(), error.what()));
        OnCloseClicked();
    }
}

void CustomWebView::OnCloseClicked() {
    if (webView) {
        // Unhooked first, so that a view on its way out no longer asks this panel about closing.
        webView->OnShouldClose = nullptr;
        DestroyWebView();
    }
    Destroy(Handle<SceneObject>(Owner()));
}

bool CustomWebView::OnShouldClose(UI::WebView&) {
    OnCloseClicked();
    return true;
}

void CustomWebView::OnDestroy() {
    if (closeButton)
        // The button may have been given after creation, and so never told.
        closeButton->onClick.Remove(Delegate<void()>(this, &CustomWebView::OnCloseClicked));
    DestroyWebView();
}

void CustomWebView::DestroyWebView() {
    // The view's whole object goes, not only the component, and the handle is emptied so that a
    // second call finds nothing.
    if (webView)
        Destroy(Handle<SceneObject>(webView->Owner()));
    webView = {};
}

} // namespace Game
