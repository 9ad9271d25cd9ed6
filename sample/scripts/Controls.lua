-- One finger, the mouse or the space bar.

local Input, Key, TouchPhase = Engine.Input, Engine.Key, Engine.TouchPhase
local Hud = require "View.Hud"

local Controls = {}

local function finger()
    for _, touch in ipairs(Input.touches) do
        if not Hud.HasButtonAt(touch.position) then return touch end
    end
end

function Controls.Tapped()
    local touch = finger()
    return touch and touch.phase == TouchPhase.Began or Input.WentDown(Key.Space)
end

-- The battle's command byte: holding reels in, and holding further to a side leans the rod that way. The rod's
-- buttons lean it as far as it goes.
function Controls.Command()
    local lean = Hud.Lean()
    if lean ~= 0 then return BattleCore.CBattleHelper.EncodeCMD(2, lean, true, false) end
    local touch = finger()
    local side = touch and touch.position.x / Engine.Screen.width * 2 - 1 or 0
    local level = math.min(math.floor(math.abs(side) * 3), 2)
    local holding = touch and touch.phase ~= TouchPhase.Ended or Input.IsHeld(Key.Space)
    return BattleCore.CBattleHelper.EncodeCMD(level, side > 0 and 1 or -1, holding, false)
end

return Controls
