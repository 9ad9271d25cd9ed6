-- Plays one cast, and saves pictures of it in the data folder. play.py asks for this when there is no display.

local Fish = require "View.Fish"
local Game = require "Game"
local Hud = require "View.Hud"
local Notice = require "View.Notice"
local Robot = require "Robot"
local Weather = require "View.Weather"

local picture = Engine.Graphics.SaveScreenshot
local Vector3, Quaternion = Engine.Vector3, Engine.Quaternion

-- The boat from the sea, without the HUD: the sea mirrors it and the lighthouse, and then the camera dips to the
-- waterline, below which the sea is seen from inside.
local LIGHTHOUSE = Vector3(-36, 8, 188)
-- Casts before the tour gives up on catching a fish.
local CASTS = 3

-- Each frame touches this file, at most once a second, so that play.py can tell a game whose frames have stopped,
-- say for a script stuck in a loop, from one that is only slow.
local ALIVE = Engine.Application.dataFolder .. "/tour.alive"
local touched = -math.huge
local function showAlive()
    if Engine.Time.real - touched < 1 then return end
    touched = Engine.Time.real
    local file = io.open(ALIVE, "w")
    if file then file:close() end
end

local function lookAtTheSea()
    Engine.SceneObject.Find("Hud"):SetActive(false)
    Engine.SceneObject.Find("Angler/Camera/Trophy"):SetActive(false)
    local rig = Engine.SceneObject.Find("Angler/CameraRig").transform
    local boat = Engine.SceneObject.Find("Boat").transform.position
    -- Far enough that the whole boat shows beside the lighthouse.
    rig.position = boat + Vector3(6, 1.5, -16)
    local between = (LIGHTHOUSE - rig.position).normalized + (boat - rig.position).normalized
    rig.rotation = Quaternion.LookRotation(between - Vector3.up * 0.12)
    coroutine.wait(0.2)
    picture("reflection.png")
    -- The sea covers the lower part of the lens.
    rig.position = Vector3(rig.position.x, 0.03, rig.position.z)
    rig.rotation = Quaternion.LookRotation(Vector3(boat.x - rig.position.x, 0, boat.z - rig.position.z))
    coroutine.wait(0.2)
    picture("underwater.png")
end

local function whyNothingWasCaught(lost)
    local escaped = 0
    for _, result in ipairs(lost) do
        if result == "escaped" then escaped = escaped + 1 end
    end
    if escaped == #lost and escaped > 0 then return ("the fish escaped %d times"):format(escaped) end
    if #lost > 0 then return ("no fish was caught in %d casts: %s"):format(#lost, table.concat(lost, ", ")) end
    return "no fish was caught"
end

return function()
    UpdateBeat:Add(showAlive)
    picture("update.png")
    -- Nobody is watching.
    Engine.Time.scale = 2
    -- The notice board comes first, and goes by the button at the foot of its page.
    while Game.state ~= "notice" and Game.state ~= "ready" do Robot.Check() coroutine.step() end
    if Game.state == "notice" then
        while not Notice.IsShowing() do Robot.Check() coroutine.step() end
        coroutine.wait(1)
        picture("notice.png")
        Engine.Inject.Tap({ x = Engine.Screen.width / 2, y = Engine.Screen.height * 0.03 })
    end
    -- A downpour passes before the first cast, leaning with the breeze, and leaves the deck wet.
    Robot.Await("ready")
    Weather.Set("Downpour")
    coroutine.wait(2)
    picture("rain.png")
    Weather.Set("Clear")

    -- A fish that gets away is part of the game: cast again, a few times.
    local taken, result, lost = false, nil, {}
    repeat
        Robot.Cast()
        result = Robot.Fight(function(battle)
            if not taken and battle.moves > 3 and Fish.leap > 0.5 then
                taken = true
                picture("battle.png")
            end
            return Robot.Carefully(battle)
        end)
        if result == "escaped" or result == "snapped" then lost[#lost + 1] = result end
    until #lost == CASTS or (result ~= "escaped" and result ~= "snapped")

    if result == "caught" then
        -- Nothing is drawn here unless a picture is taken, and the card's frost is a grab of the frame it opens in:
        -- draw that one.
        Robot.AwaitShown("Hud", "Safe/Card")
        Engine.Object.Destroy(Engine.Graphics.CaptureScreen())
        -- The catch's icon is half way to the score. The prompt types itself out in real time meanwhile, so the
        -- flight waits there until the prompt is whole.
        Robot.AwaitHalfWay("Hud/Safe/Reward", "Hud/Safe/Score/Icon")
        Engine.Time.scale = 0
        Robot.AwaitTyped("Hud/Safe/Prompt/Label")
        picture("flight.png")
        Engine.Time.scale = 2
        -- The board's rows move to their places once the server has counted the catch.
        Robot.AwaitScore()
        Robot.AwaitStill("Hud/Safe")
        picture("landed.png")
        Robot.Scratch("Hud/Safe/Card/Foil", 0.35)
    end
    coroutine.wait(1)
    picture("catch.png")
    Hud.TurnBoard(1)
    coroutine.wait(0.5)
    picture("list.png")
    -- The debug switch shows the frame rate, once it has been measured, and the server's clock.
    Robot.Tap("Hud/Safe/Debug")
    coroutine.wait(1.2)
    picture("debug.png")
    Robot.Tap("Hud/Safe/Debug")
    lookAtTheSea()
    if result ~= "caught" then print(whyNothingWasCaught(lost)) end
    -- play.py counts only a tour that has said this as finished.
    local status = result == "caught" and 0 or 1
    print(("Tour: over, with status %d"):format(status))
    Engine.Application.Quit(status)
end
