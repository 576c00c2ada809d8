#pragma once
// The software shop: operating systems, games, antivirus and programming
// tools, and the main window's button that opens it. Hovering an item shows
// its price; clicking it buys it.
class TGameModel;

namespace software_shop {

// The main window's BitBtn2, the items' moves and clicks, the shop's surface
// and its Ok button.
void Bind(TGameModel& game);

void BitBtn2Click(TGameModel& game);
void ItemMouseMove(TGameModel& game, int button);  // Button2MouseMove .. Button20MouseMove
void FormMouseMove(TGameModel& game);
void ItemClick(TGameModel& game, int button);  // Button2Click .. Button20Click

}  // namespace software_shop
