-- What the launcher left in the data folder's launch.json, or an empty table:
--   game, chat   the servers, each with `address` and `port`
--   autoplay     a module that plays in the player's place, such as "Tour"

local text, problem = Framework.FileSys.FileHelper.ReadAllText(Engine.Application.dataFolder .. "/launch.json", nil)
return problem == "" and require("cjson").decode(text) or {}
