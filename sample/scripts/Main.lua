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

function Main1()
    if Launch.autoplay then coroutine.start(require(Launch.autoplay)) end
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
