-- The entry script. docs/scripting.md tells what the client calls, and when.

-- The client calls these one a frame, so that a long start can be spread out while the screen stays alive.
for stage = 0, 9 do
    _G["Main" .. stage] = function() end
end

-- The client reports on content packs through this table. The sample has none.
local function ignore() end
LuaDLC = {
    CheckAndDownloadDLC = ignore,
    OnDLCProgress = ignore,
    OnDLCComplete = ignore,
    OnDLCFailed = ignore,
    OnDLCInterrupted = ignore,
}

GameRoot = {}

function GameRoot:CSCALL_Enter()
    print("The scripts have the game")
end
