-- The notice board, a page of the sample's own server in the web view, and the player's avatar beside the score,
-- a picture from the same server. Both come from the address that the launcher names as `notice`.

local Launch = require "Launch"

local UI, Vector2 = Engine.UI, Engine.Vector2

local Notice = {}
local panel

-- Opens the board over everything else: a copy of the HUD's dormant board, which wakes with its close button
-- wired. False, with the reason in the log, when it cannot be shown.
function Notice.Open()
    if not Launch.notice then return false end
    local template = Engine.SceneObject.Find("Hud").transform:Find("Notice").gameObject
    panel = Engine.Object.Instantiate(template)
    panel.name = "Notice"
    panel:SetActive(true)
    -- A page that cannot open closes the board at once and says why in the log.
    panel:SendMessage("OpenUrl", Launch.notice .. "index.html")
    if not panel:GetComponentInChildren(UI.WebView) then
        panel = nil
        return false
    end
    return true
end

function Notice.IsOpen()
    return panel ~= nil and panel:IsAlive()
end

-- True once the page has loaded and shown something; its last paint may follow a moment later.
function Notice.IsShowing()
    local view = Notice.IsOpen() and panel:GetComponentInChildren(UI.WebView)
    return view and not view.isLoading and view.pageTexture ~= nil and view.title ~= "" or false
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
