-- The camera's lean and shake: it leans with the phone's tilt, or with the mouse across the screen where there is
-- no accelerometer, and shakes when a fish strikes.

local Sensors = Gameplay.SensorManager
local Time, Math = Engine.Time, Engine.Math

-- Degrees of lean at a full tilt, and seconds of a strike's shake.
local MOST_LEAN, SHAKE_SECONDS = 6, 0.7

local Lens = {}
local lens, noise
local shaking = 0

local function tilt()
    if Sensors.Support() then return Sensors.accelerationInputX end
    if not Engine.Input.mousePresent then return 0 end
    return Math.Clamp(Engine.Input.mousePosition.x / Engine.Screen.width * 2 - 1, -1, 1)
end

function Lens.Init()
    local rig = Engine.SceneObject.Find("Angler/CameraRig")
    lens = rig:GetComponent(Gameplay.CameraLensCtrl)
    noise = rig:GetComponent(Gameplay.CameraNoiseCtrl)
    noise.noise = rig:GetComponent(CameraRig.CameraNoise)
    Sensors.CreateInstance()
    Sensors.EnableSensor = true
    Sensors.SetHardWareEnable(true)
    UpdateBeat:Add(function()
        lens.targetDutch = -MOST_LEAN * tilt()
        shaking = math.max(shaking - Time.delta, 0)
        noise:SetAmplitude(shaking / SHAKE_SECONDS)
    end)
end

function Lens.Strike()
    shaking = SHAKE_SECONDS
end

-- Closer on the fish while it fights.
function Lens.Near(near)
    if near then lens:SetFov2Near() else lens:SetFov2Far() end
end

return Lens
