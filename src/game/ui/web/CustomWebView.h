#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Behaviour.h"
#include "engine/web/WebView.h"
#include "game/core/Prelude.h"

namespace Game {

/// A panel that shows one web page above the rest of the UI, with a close button. Closing it, by that button
/// or by the page's own close action, destroys the panel's object with its web view.
class CustomWebView : public Behaviour {
public:
    static void Describe(TypeBuilder<CustomWebView>& type);

    /// Replaces the page that the panel shows. Throws ArgumentError for an address that is not http or https.
    void OpenUrl(const std::string& url);
    void OnCloseClicked();
    /// For SceneObject::SendMessage, as "OpenUrl" (an address) and "OnCloseClicked". A page that cannot open
    /// closes the panel, with the reason in the log, so that no empty panel stays over the game.
    void OpenUrlMessage(const std::string& url);
    /// The web view's question when its page wants to close: the panel closes, and the answer is yes.
    bool OnShouldClose(UI::WebView& view);

    Handle<UI::Button> closeButton;
    /// The page follows this rectangle; without one it covers the whole screen.
    Handle<UI::RectTransform> webViewRect;
    Handle<UI::WebView> webView;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void DestroyWebView();
};

} // namespace Game
