-- Plays the clips of Assets/Audio/ by name.

local Util = Corvid.Lua.Util

local FADE_SECONDS, MUSIC_VOLUME = 0.6, 0.7

local Sound = {}
local reeling = false

local function path(name)
    return "Assets/Audio/" .. name .. ".wav"
end

function Sound.Play(name)
    Util.PlaySound(path(name), "Effect", "")
end

function Sound.Music(name)
    Util.PlayBGM(path(name), FADE_SECONDS, MUSIC_VOLUME)
end

function Sound.SetReeling(on)
    if on == reeling then return end
    reeling = on
    if on then
        Util.PlaySound(path("Reel"), "Effect", "reel", true)
    else
        Util.StopSoundByTag("reel")
    end
end

return Sound
