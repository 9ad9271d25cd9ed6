-- Plays the clips of Assets/Audio/ by name.

local Util = Corvid.Lua.Util

local Sound = {}
local reeling = false

local function path(name)
    return "Assets/Audio/" .. name .. ".wav"
end

function Sound.Play(name)
    Util.PlaySound(path(name), "Effect", "", false, 1, 1, 0)
end

function Sound.Music(name)
    Util.PlayBGM(path(name), 0.6, 0.7, 1, 0)
end

function Sound.SetReeling(on)
    if on == reeling then return end
    reeling = on
    if on then
        Util.PlaySound(path("Reel"), "Effect", "reel", true, 0.6, 1, 0)
    else
        Util.StopSoundByTag("reel")
    end
end

return Sound
