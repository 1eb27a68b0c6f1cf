-- Draws the catalogue's summary: for each attribute, the bonus gathered and how many of its heroines are owned.
local ATTRIBUTES = 9
local BONUS, COUNT, BAR = 500, 520, 540 -- the tags of the first attribute's widgets
local GAINED, NONE = "#58d0a0", "#b9aee0"

-- After the root come nine sums, nine counts of owned cards and nine counts of all cards.
function CppCallInit(root, ...)
  local numbers = { ... }
  for row = 0, ATTRIBUTES - 1 do
    local sum, owned, total = numbers[row + 1], numbers[row + 1 + ATTRIBUTES], numbers[row + 1 + 2 * ATTRIBUTES]
    local bonus = ui.find(root, BONUS + row)
    ui.setText(bonus, "+" .. sum)
    ui.setColor(bonus, sum > 0 and GAINED or NONE)
    ui.setText(ui.find(root, COUNT + row), owned .. "/" .. total)
    ui.setPercent(ui.find(root, BAR + row), total > 0 and 100 * owned / total or 0)
  end
end
