-- What the player sees of the fish. Its FishEntity follows the battle's body by itself; this adds the leaps.

local Vector3, Quaternion, Tween, Ease = Engine.Vector3, Engine.Quaternion, Engine.Tween, Engine.Ease
local Effects = require "View.Effects"

local LEAP_HEIGHT, LEAP_PITCH = 1.9, 55
local TROPHY_LENGTH = 1.7

-- `body` is the FishEntity, and `leap` runs from 0 to 1 while the fish is in the air.
local Fish = { leap = 0 }
local entity, wake, trophy, sparkle, glint, shadow
local model, mouth, move

function Fish.Init()
    local find = Engine.SceneObject.Find
    entity = find("Fish"):GetComponent(Gameplay.Entity.FishEntity)
    wake = entity.transform:Find("Wake").gameObject
    trophy = find("Angler/Camera/Trophy").transform
    sparkle = trophy.parent:Find("Sparkle").gameObject
    glint = find("Look"):GetComponent(BloomAnimator)
    shadow = find("Fish"):GetComponent(UniqueShadowMono)
    Fish.body = entity
end

-- `fish` is a row of the table "fish".
function Fish.Show(fish)
    entity:LoadMainPrefab(fish.model, false, false)
    model, move = entity.mainPrefab.transform, nil
    model.localScale = Vector3.one * fish.length
    mouth = model:Find("Spine1/Mouth")
    -- Its own shadow map is fitted to the renderers that it finds as it is enabled.
    shadow.enabled = false
    shadow.enabled = true
    Effects.Splash(model.position)
end

function Fish.Hide()
    UniqueShadowMono.isUniqueShadowEnable = false
    entity:Dispose()
    wake:SetActive(false)
    sparkle:SetActive(false)
end

function Fish.Mouth()
    return mouth
end

-- `sinceStep` is the share of a step that has passed since the last, and keeps a leap smooth between them.
function Fish.Follow(battle, sinceStep)
    if battle.move ~= move then
        if battle.move.name == "Leap" or move and move.name == "Leap" then Effects.Splash(model.position) end
        if battle.move.name == "Leap" then
            -- The fish flashes in the sun and throws spray at the lens.
            glint:PlayCurve()
            Corvid.Lua.Util.SetScreenSplash()
        end
        move = battle.move
        entity.FishAnimator:CrossFade(move.name, 0.15)
        wake:SetActive(move.name ~= "Leap")
    end

    local leaping = move.name == "Leap"
    -- Out of the water the fish throws a shadow of its own onto the sea.
    UniqueShadowMono.isUniqueShadowEnable = leaping
    Fish.leap = leaping and 1 - (battle.stepsLeft + 1 - sinceStep) / battle.moveSteps or 0
    local pitch = leaping and LEAP_PITCH * (2 * Fish.leap - 1) or 0
    model.localPosition = Vector3.up * (LEAP_HEIGHT * 4 * Fish.leap * (1 - Fish.leap))
    -- The entity faces the way it is dragged, and the model strains towards where the fish wants to go.
    local facing = entity.transform.rotation:Slerp(Quaternion.LookRotation(battle.heading.vec3), leaping and 0.9 or 0.6)
    model.rotation = model.rotation:Slerp(facing * Quaternion.Euler(pitch, 0, 0), Engine.Time.delta * 12)
end

-- Swings the fish out of the water and up before the camera.
function Fish.Lift(seconds)
    Effects.Splash(model.position)
    UniqueShadowMono.isUniqueShadowEnable = false
    wake:SetActive(false)
    sparkle:SetActive(true)
    entity.FishAnimator:CrossFade("Swim", 0.3)
    model:SetParent(trophy)
    Tween.LocalMove(model, Vector3.zero, seconds):SetEase(Ease.OutCubic)
    Tween.LocalRotate(model, Vector3.zero, seconds):SetEase(Ease.OutCubic)
    Tween.Scale(model, Vector3.one * TROPHY_LENGTH, seconds)
end

return Fish
