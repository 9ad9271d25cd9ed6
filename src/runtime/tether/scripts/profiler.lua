-- The module "tether.profiler": samples which script functions the time goes to. One state at a time.

local sampler = require "jit.profile"

local profiler = { samples = {} }

function profiler:start()
    local samples = {}
    self.samples = samples
    sampler.start("f", function(thread, count)
        local place = sampler.dumpstack(thread, "pF", 1)
        samples[place] = (samples[place] or 0) + count
    end)
end

-- Logs the report.
function profiler:stop()
    sampler.stop()
    print(self:report())
end

-- A line for each function with its share of the samples, the busiest first.
function profiler:report()
    local samples, places, total = self.samples, {}, 0
    for place, count in pairs(samples) do
        places[#places + 1], total = place, total + count
    end
    table.sort(places, function(a, b) return samples[a] > samples[b] end)
    local lines = { "Script profile, " .. total .. " samples" }
    for _, place in ipairs(places) do
        lines[#lines + 1] = string.format("%5.1f%%  %s", 100 * samples[place] / total, place)
    end
    return table.concat(lines, "\n")
end

return profiler
