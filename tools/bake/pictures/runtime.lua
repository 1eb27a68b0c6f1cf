-- Runs the picture templates. The baker supplies `palette`, `iconPaths` and `textWidth`, and calls `define` and `draw`.

local templates = {}
local picture -- the one being drawn: its text so far, its gradients, the option names that its templates know

local function fail(format, ...) error(format:format(...), 0) end

local function show(value)
    if type(value) == "number" then return (("%.3f"):format(value):gsub("%.?0+$", "")) end
    return value
end

local function emit(...)
    for index = 1, select("#", ...) do
        local value = select(index, ...)
        if not value then error("a value between ${ and } is missing", 2) end
        table.insert(picture.text, show(value))
    end
end

-- Each line of a template becomes one line of Lua, so that errors name the right line.
function define(name, fileName, source)
    local code = {}
    for line in source:gmatch("([^\n]*)\n?") do
        local pieces, rest = {}, 1
        for start, braces, after in line:gmatch("()%$(%b{})()") do
            table.insert(pieces, ("%q, (%s), "):format(line:sub(rest, start - 1), braces:sub(2, -2)))
            rest = after
        end
        local output = ("emit(%s%q, '\\n');"):format(table.concat(pieces), line:sub(rest))
        table.insert(code, line:match("^%s*%%(.*)") or output)
    end
    local chunk, message = loadstring(table.concat(code, "\n"), "=" .. fileName)
    templates[name] = chunk or fail("%s", message)
end

-- What a template can call.
local kit = {
    emit = emit, palette = palette, textWidth = textWidth, ipairs = ipairs, unpack = unpack, fail = fail,
    min = math.min, max = math.max, abs = math.abs, floor = math.floor, sin = math.sin, cos = math.cos, pi = math.pi,
}

function kit.hex(colour)
    return palette[colour] or tostring(colour):match("^#%x%x%x%x%x%x$")
        or fail('"%s" is neither in the palette nor #rrggbb', colour)
end

function kit.mix(from, to, share)
    local mixed = "#"
    for at = 2, 6, 2 do
        local a, b = tonumber(kit.hex(from):sub(at, at + 1), 16), tonumber(kit.hex(to):sub(at, at + 1), 16)
        mixed = mixed .. ("%02x"):format(math.floor(a + (b - a) * share + 0.5))
    end
    return mixed
end

function kit.light(colour, share) return kit.mix(colour, "#ffffff", share) end
function kit.dark(colour, share) return kit.mix(colour, "#100c24", share) end

function kit.isBright(colour)
    local red, green, blue = kit.hex(colour):match("#(..)(..)(..)")
    return 0.3 * tonumber(red, 16) + 0.59 * tonumber(green, 16) + 0.11 * tonumber(blue, 16) > 160
end

-- A stop is a colour, or {colour, opacity, offset}; stops without an offset are spread evenly.
local function gradient(element, attributes, stops)
    local id, body = "paint" .. #picture.gradients, ""
    for index, stop in ipairs(stops) do
        if type(stop) ~= "table" then stop = { stop } end
        body = body .. ('<stop offset="%.3f" stop-color="%s" stop-opacity="%.3f"/>'):format(
            stop[3] or (index - 1) / (#stops - 1), kit.hex(stop[1]), stop[2] or 1)
    end
    table.insert(picture.gradients, ('<%s id="%s" %s>%s</%s>'):format(element, id, attributes, body, element))
    return "url(#" .. id .. ")"
end

function kit.down(...) return gradient("linearGradient", 'x2="0" y2="1"', { ... }) end
function kit.across(...) return gradient("linearGradient", "", { ... }) end
function kit.outward(...) return gradient("radialGradient", "", { ... }) end

-- Light above and deep below, as on gilded things.
function kit.sheen(colour)
    local deep = colour == palette.gold and palette.amber or kit.dark(colour, 0.16)
    return kit.down(kit.light(colour, 0.55), colour, deep)
end

function kit.random(low, high) return low + (high - low) * math.random() end

function kit.escape(text) return (text:gsub("[&<>]", { ["&"] = "&amp;", ["<"] = "&lt;", [">"] = "&gt;" })) end

function kit.iconPaths(name) return iconPaths(name) or fail('the icon set has no "%s"', name) end

local function run(name, values)
    local template = templates[name] or fail('there is no template "%s"', name)
    function values.default(defaults)
        for key, value in pairs(defaults) do
            picture.known[key] = true
            if rawget(values, key) == nil then values[key] = value end
        end
    end
    setfenv(template, setmetatable(values, { __index = kit }))()
end

-- Draws another template into the box x, y, w, h of this one.
function kit.use(name, values)
    emit('<g transform="translate(', values.x or 0, " ", values.y or 0, ')">')
    run(name, values)
    emit("</g>")
end

function draw(names, values, options)
    picture = { text = {}, gradients = {}, known = { seed = true, slice = true, sliceY = true, opacity = true } }
    for key, value in pairs(options) do values[key] = value end
    math.randomseed(options.seed or 1)
    for _, name in ipairs(names) do run(name, values) end
    for key in pairs(options) do
        if not picture.known[key] then fail('the template has no option "%s"', key) end
    end

    local body, gradients = table.concat(picture.text), table.concat(picture.gradients)
    local documentEnd = body:find("</svg>%s*$")
    if documentEnd then
        body = body:sub(1, documentEnd - 1) .. gradients .. "</svg>"
    else
        body = ('%s<g opacity="%s">%s</g>'):format(gradients, options.opacity or 1, body)
    end
    -- The corners always leave a middle to stretch.
    local function corner(size, side) return math.max(0, math.min(size or 0, side and side / 2 - 1 or math.huge)) end
    return body, values.w, values.h, corner(values.slice, values.w), corner(values.sliceY or values.slice, values.h)
end
