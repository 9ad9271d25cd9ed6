-- The notice board, a page of the sample's own server in the web view, and the player's avatar beside the score,
-- a picture from the same server. Both come from the address that the launcher names as `notice`.

local Launch = require "Launch"

local UI, Color, Vector2 = Engine.UI, Engine.Color, Engine.Vector2

local Notice = {}
local panel

local function stretch(rect)
    rect.anchorMin, rect.anchorMax = Vector2.zero, Vector2.one
    rect.offsetMin, rect.offsetMax = Vector2.zero, Vector2.zero
end

local function closeButton(parent)
    local object = Engine.SceneObject.New("Close", parent.transform)
    local image = object:AddComponent(UI.Image)
    image.color = Color.New(0.04, 0.13, 0.22, 0.85)
    local rect = image.rectTransform
    rect.anchorMin, rect.anchorMax, rect.pivot = Vector2.one, Vector2.one, Vector2.one
    rect.sizeDelta = Vector2.New(72, 72)
    rect.anchoredPosition = Vector2.New(-16, -16)
    local label = Engine.SceneObject.New("Label", object.transform):AddComponent(UI.Text)
    stretch(label.rectTransform)
    label.text, label.fontSize, label.alignment = "X", 36, UI.Alignment.MiddleCenter
    return object:AddComponent(UI.Button)
end

-- Opens the board over everything else. False, with the reason in the log, when it cannot be shown.
function Notice.Open()
    if not Launch.notice then return false end
    local object = Engine.SceneObject.New("Notice")
    -- Its fields are set before it wakes, as a scene's would be.
    object:SetActive(false)
    object:AddComponent(UI.Canvas)
    panel = object:AddComponent(CustomWebView)
    panel.closeButton = closeButton(object)
    object:SetActive(true)
    local opened, problem = pcall(panel.OpenUrl, panel, Launch.notice .. "index.html")
    if not opened then
        Debugger.LogWarning("The notice board cannot open: " .. tostring(problem))
        panel:OnCloseClicked()
        panel = nil
    end
    return opened
end

function Notice.IsOpen()
    return panel ~= nil and panel:IsAlive()
end

-- True once the page has loaded and shown something; its last paint may follow a moment later.
function Notice.IsShowing()
    local view = Notice.IsOpen() and panel.webView
    return view ~= nil and not view.isLoading and view.pageTexture ~= nil and view.title ~= ""
end

function Notice.AwaitClosed()
    while Notice.IsOpen() do coroutine.step() end
    panel = nil
end

-- A remote picture beside the score, in the top row, where it hides neither the gauges nor the board. The picture
-- takes its own size when it arrives, and is then fitted to the row; until then nothing shows.
local AVATAR_SIDE, AVATAR_SECONDS = 56, 10
function Notice.ShowAvatar(hud)
    if not Launch.notice then return end
    local object = Engine.SceneObject.New("Avatar", hud.transform)
    local image = object:AddComponent(UI.Image)
    local rect = image.rectTransform
    rect.anchorMin, rect.anchorMax, rect.pivot = Vector2.New(0, 1), Vector2.New(0, 1), Vector2.New(0, 1)
    rect.anchoredPosition = Vector2.New(148, -16)
    image.enabled = false
    object:AddComponent(WebRequestImage):DownLoadSprite(Launch.notice .. "avatar.png")
    coroutine.start(function()
        local deadline = Engine.Time.real + AVATAR_SECONDS
        while not image.sprite and Engine.Time.real < deadline do coroutine.step() end
        rect.sizeDelta = Vector2.New(AVATAR_SIDE, AVATAR_SIDE)
        image.enabled = image.sprite ~= nil
    end)
end

return Notice
