-- Plays one cast, and saves pictures of it in the data folder. play.py asks for this when there is no display.

local Fish = require "View.Fish"
local Hud = require "View.Hud"
local Robot = require "Robot"
local Weather = require "View.Weather"

local picture = Engine.Graphics.SaveScreenshot

return function()
    picture("update.png")
    -- Nobody is watching.
    Engine.Time.scale = 2
    -- A downpour passes before the first cast, leaning with the breeze, and leaves the deck wet.
    Robot.Await("ready")
    Weather.Set("Downpour")
    coroutine.wait(2)
    picture("rain.png")
    Weather.Set("Clear")
    Robot.Cast()

    local taken = false
    local result = Robot.Fight(function(battle)
        if not taken and battle.moves > 3 and Fish.leap > 0.5 then
            taken = true
            picture("battle.png")
        end
        return Robot.Carefully(battle)
    end)

    if result == "caught" then
        -- Nothing is drawn here unless a picture is taken, and the card's frost is a grab of the frame it opens in:
        -- draw that one.
        Robot.AwaitShown("Hud", "Safe/Card")
        Engine.Object.Destroy(Engine.Graphics.CaptureScreen())
        -- The catch's icon is half way to the score.
        coroutine.wait(0.45)
        picture("flight.png")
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
    Engine.Application.Quit(result == "caught" and 0 or 1)
end
