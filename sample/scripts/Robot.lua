-- An automatic player. It touches the screen as a person would, and goes by the game's state, never by the clock,
-- so a slow machine does not trouble it. Its functions wait, and so belong in a coroutine.

local Game = require "Game"

local Inject, Screen = Engine.Inject, Engine.Screen
local FINGER = 0
-- Seconds of the wall clock that the game may spend in one state before the robot gives up on it.
local PATIENCE = 90
-- Seconds of the wall clock without a move after which a part of the screen counts as still. They also cover a
-- prompt that is typing itself out, which takes 0.4 s.
local STILL_SECONDS = 0.5

local Robot = {}
local seen, since = nil, os.time()
local scoredBefore = 0

-- Fails when the game can no longer get on: its coroutine has died, or it has stayed too long in one state.
function Robot.Check()
    if Game.failure then error("the game has stopped: " .. Game.failure, 0) end
    if Game.state ~= seen then seen, since = Game.state, os.time() end
    if os.time() - since > PATIENCE then
        error(("the game has been %s for %d seconds"):format(seen, PATIENCE), 0)
    end
end

local function step()
    Robot.Check()
    coroutine.step()
end

local function middle()
    return { x = Screen.width / 2, y = Screen.height / 3 }
end

function Robot.Await(state)
    while Game.state ~= state do step() end
end

-- Waits for the child at `path` of the object named `root` to be shown.
function Robot.AwaitShown(root, path)
    local shown = Engine.SceneObject.Find(root).transform:Find(path).gameObject
    while not shown.activeInHierarchy do coroutine.step() end
end

-- Waits until the object at `path` is half as far from where it starts as from the object at `towards`.
function Robot.AwaitHalfWay(path, towards)
    local function centre(name) return Engine.SceneObject.Find(name).transform:GetScreenRect().center end
    local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2) end
    local start = centre(path)
    while distance(centre(path), start) < distance(centre(path), centre(towards)) do step() end
end

-- Waits until the text at `path`, which types itself out in real time, shows all its characters: as long as its
-- typing takes, and a little more.
function Robot.AwaitTyped(path)
    local typing = Engine.SceneObject.Find(path):GetComponent(TypeWriterEffect)
    local since = Engine.Time.real
    while Engine.Time.real - since < typing.TotalTime + STILL_SECONDS do step() end
end

-- Waits for the server to score the round that Robot.Fight played.
function Robot.AwaitScore()
    while Game.scored < scoredBefore + 1 do step() end
end

-- Waits until nothing shown under the object at `path` has moved for a while: its tweens and flights are over.
function Robot.AwaitStill(path)
    local function places(transform, into)
        if not transform.gameObject.activeInHierarchy then return into end
        local rect = transform:GetScreenRect()
        into[#into + 1] = ("%.2f %.2f %.2f %.2f"):format(rect.x, rect.y, rect.width, rect.height)
        for index = 0, transform.childCount - 1 do places(transform:GetChild(index), into) end
        return into
    end
    local root, last, since = Engine.SceneObject.Find(path).transform, nil, Engine.Time.real
    while Engine.Time.real - since < STILL_SECONDS do
        local now = table.concat(places(root, {}), ",")
        if now ~= last then last, since = now, Engine.Time.real end
        step()
    end
end

-- Taps the middle of the screen, or the object at the given path.
function Robot.Tap(path)
    Inject.Tap(path and Engine.SceneObject.Find(path).transform:GetScreenRect().center or middle())
    coroutine.step(4)
    Robot.Check()
end

-- Taps through whatever comes before the next battle.
function Robot.Cast()
    while Game.state ~= "fighting" do
        if Game.state == "casting" or Game.state == "loading" then step() else Robot.Tap() end
    end
end

-- Reels unless the fish runs or the line is tight.
function Robot.Carefully(battle)
    return battle.move.name ~= "Dash" and battle:Strain() < (battle.reeling and 0.7 or 0.5)
end

-- Holds a finger down whenever `shouldReel(battle)` says so, and returns the state that follows the battle.
function Robot.Fight(shouldReel)
    scoredBefore = Game.scored
    local holding = false
    local function hold(wanted)
        if wanted and not holding then Inject.TouchDown(FINGER, middle()) end
        if holding and not wanted then Inject.TouchUp(FINGER, middle()) end
        holding = wanted
    end

    while Game.state == "fighting" do
        hold(shouldReel(Game.battle))
        step()
    end
    hold(false)
    return Game.state
end

-- Rubs a finger back and forth over the left `share` of the object at the given path, a row at a time.
function Robot.Scratch(path, share)
    local area = Engine.SceneObject.Find(path).transform:GetScreenRect()
    for row = 0, 3 do
        local y = area.y + area.height * (0.15 + row * 0.24)
        Inject.TouchDown(FINGER, { x = area.x, y = y })
        coroutine.step()
        for step = 1, 12 do
            Inject.TouchMove(FINGER, { x = area.x + area.width * share * step / 12, y = y })
            coroutine.step()
        end
        Inject.TouchUp(FINGER, { x = area.x + area.width * share, y = y })
        coroutine.step()
    end
end

return Robot
