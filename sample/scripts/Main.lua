-- The entry script. docs/scripting.md tells what the client calls, and when.

local Game = require "Game"
local Launch = require "Launch"
local Texts = require "Texts"

local function nothing() end

-- The client calls these one a frame, so that a long start can be spread out while the screen stays alive.
for stage = 0, 9 do
    _G["Main" .. stage] = nothing
end
Main0 = Texts.Init

-- An automatic player that fails, or finds the game stuck, ends the run with status 1 and says why, since nobody
-- may be watching.
local function autoplay(play)
    xpcall(play, function(message)
        Debugger.LogError(debug.traceback(Launch.autoplay .. ": " .. tostring(message)))
        Engine.Application.Quit(1)
    end)
end

function Main1()
    if Launch.autoplay then coroutine.start(autoplay, require(Launch.autoplay)) end
end

-- The client reports on content packs through this table. The sample has none.
LuaDLC = {
    CheckAndDownloadDLC = nothing,
    OnDLCProgress = nothing,
    OnDLCComplete = nothing,
    OnDLCFailed = nothing,
    OnDLCInterrupted = nothing,
}

-- The client asks for this when it logs in to the chat server.
CSCall = { host_call_GetLanguage = Texts.LanguageNumber }

GameRoot = {}

function GameRoot:CSCALL_Enter()
    coroutine.start(Game.Run)
end
