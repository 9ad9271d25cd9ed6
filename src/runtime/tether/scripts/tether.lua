-- The base script: the beats that the looper drives, and coroutines that wait for them.

local create, resume, running, yield = coroutine.create, coroutine.resume, coroutine.running, coroutine.yield
local logError = Debugger.LogError

-- The program's message handler: given an error value of any kind, and a thread, it gives a text with the
-- message and the thread's traceback, and does not fail itself.
local describe = ...

-- A report that fails, for want of memory or when a signal stops the scripts, must not take the listeners or
-- the coroutines after it along.
local function logFailure(message, thread)
    pcall(logError, describe(message, thread))
end

-- A list of listeners that is called like a function. A listener may change the list while it runs; one that
-- fails is logged, and the others still run.
local Beat = {}
Beat.__index = Beat

-- The function is called with the owner, if there is one, and then the beat's arguments.
function Beat:Add(func, owner)
    assert(type(func) == "function", "a listener must be a function")
    self.listeners[#self.listeners + 1] = { func = func, owner = owner }
end

function Beat:Remove(func, owner)
    local kept, found = {}, false
    for _, listener in ipairs(self.listeners) do
        if not found and listener.func == func and listener.owner == owner then
            found, listener.removed = true, true
        else
            kept[#kept + 1] = listener
        end
    end
    self.listeners = kept
    return found
end

function Beat:Clear()
    for _, listener in ipairs(self.listeners) do
        listener.removed = true
    end
    self.listeners = {}
end

function Beat:Count()
    return #self.listeners
end

local function report(succeeded, message)
    if not succeeded then pcall(logError, message) end
end

function Beat:__call(...)
    local listeners = self.listeners
    for index = 1, #listeners do
        local listener = listeners[index]
        if not listener.removed then
            if listener.owner == nil then
                report(xpcall(listener.func, describe, ...))
            else
                report(xpcall(listener.func, describe, listener.owner, ...))
            end
        end
    end
    if self.afterListeners then self.afterListeners(...) end
end

local function newBeat()
    return setmetatable({ listeners = {} }, Beat)
end

UpdateBeat = newBeat()      -- (frame time, unscaled frame time)
LateUpdateBeat = newBeat()  -- ()
FixedUpdateBeat = newBeat() -- (fixed step)

-- The wait of each waiting coroutine: { thread, began, seconds, frames }. The queue has them in their order, and
-- also those that were cut short since the last frame.
local waits, queue = {}, {}
local stopped = setmetatable({}, { __mode = "k" })
local Clock = TetherRuntime.Clock

local function continue(thread, ...)
    local succeeded, message = resume(thread, ...)
    if not succeeded then pcall(logFailure, message, thread) end
end

-- A wait may begin before the beat, as in the game's tick, and must not count that same frame.
local function isOver(wait, frame, frameTime)
    if wait.began == frame then return false end
    wait.seconds, wait.frames = wait.seconds - frameTime, wait.frames - 1
    return not (wait.seconds > 0 or wait.frames > 0)
end

-- Keeps the waits of the due list that have not ended, before those that began since: also the waits that a
-- failure between the resumes, such as a signal's, left unhandled.
local function requeue(due)
    local kept = {}
    for _, wait in ipairs(due) do
        if waits[wait.thread] == wait then kept[#kept + 1] = wait end
    end
    for _, wait in ipairs(queue) do
        kept[#kept + 1] = wait
    end
    queue = kept
end

function UpdateBeat.afterListeners(frameTime)
    if #queue == 0 then return end
    local due, frame = queue, Clock.frameCount
    queue = {}
    local succeeded, failure = pcall(function()
        for _, wait in ipairs(due) do
            if waits[wait.thread] == wait and isOver(wait, frame, frameTime) then continue(wait.thread) end
        end
    end)
    requeue(due)
    if not succeeded then error(failure, 0) end
end

local function suspend(seconds, frames)
    local thread = assert(running(), "only a coroutine can wait")
    if not stopped[thread] then
        waits[thread] = { thread = thread, began = Clock.frameCount, seconds = seconds, frames = frames }
        queue[#queue + 1] = waits[thread]
    end
    yield()
    -- Whoever resumes the coroutine ends its wait.
    waits[thread] = nil
end

-- Runs the function at once, up to its first wait. Returns the coroutine.
function coroutine.start(func, ...)
    local thread = create(func)
    continue(thread, ...)
    return thread
end

-- Waits for that much scaled time.
function coroutine.wait(seconds)
    suspend(seconds + 0, 1)
end

function coroutine.step(frames)
    suspend(0, (frames or 1) + 0)
end

function coroutine.stop(thread)
    stopped[thread], waits[thread] = true, nil
end
