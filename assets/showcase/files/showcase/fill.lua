local BAR, COINS = 5, 41

function fill(root)
  ui.setPercent(ui.find(root, BAR), 65)
  ui.setText(ui.find(root, COINS), 24 * 60 * 60)
end
