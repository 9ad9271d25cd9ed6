-- The developer's overlay, which the HUD's Debug button switches: the frame rate in its draggable window and the
-- game server's clock, both drawn by the client over everything else.

local Util = Corvid.Lua.Util
local Hud = require "View.Hud"
local Texts = require "Texts"

local SECONDS_A_DAY = 86400
-- GUI pixels at the top of the screen that the overlay keeps to itself: the clock's line and the frame rate's
-- window beside it, which the bay places through its own FPSDisplay.
local LINE = 60

local Overlay = { shown = false }
-- The server's second of the day when it last said so, and the wall clock's reading then.
local serverSecond, heardAt

local function clock()
    if not serverSecond then return "--:--:--" end
    local second = math.floor(serverSecond + Engine.Time.real - heardAt) % SECONDS_A_DAY
    return ("%02d:%02d:%02d"):format(math.floor(second / 3600), math.floor(second / 60) % 60, second % 60)
end

local function draw()
    if Overlay.shown then Util.DrawOn(true, Texts.Get("server_time", clock())) end
end

function Overlay.Init()
    local button = Engine.SceneObject.Find("Hud").transform:Find("Safe/Debug"):GetComponent(Engine.UI.Button)
    button.onClick = button.onClick + Overlay.Switch
    UpdateBeat:Add(draw)
end

-- Seconds since midnight by the server's clock, in UTC.
function Overlay.SetServerTime(second)
    serverSecond, heardAt = second, Engine.Time.real
end

function Overlay.Switch()
    Overlay.shown = not Overlay.shown
    Util.ShowFPS(Overlay.shown)
    if not Overlay.shown then Util.DrawOn(false, "") end
    Hud.MakeRoomAtTop(Overlay.shown and LINE or 0)
    draw()
end

return Overlay
