local Sound = require "Sound"

local Effects = {}

local WORLD_ROTATION, UNLINKED = 1, 0

-- The effect manager loads the template, and keeps the instance for the next splash once its time is up.
function Effects.Splash(position)
    local surface = Engine.Vector3.New(position.x, 0, position.z)
    Corvid.Lua.Util.PlaySfx("Assets/Effects/Splash.prefab", 2, "", "", nil, nil, surface, Engine.Vector3.zero,
        WORLD_ROTATION, UNLINKED, "Default")
    Sound.Play("Splash")
end

return Effects
