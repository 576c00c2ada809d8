#pragma once
// The hardware shop: hovering an item shows its price; clicking it buys it.
class TGameModel;

namespace hardware_shop {

// The items' moves and clicks, the panels' moves and the Ok button.
void Bind(TGameModel& game);

// ButtonNMouseMove, PanelNMouseMove and ButtonNClick for every item.
void ItemMouseMove(TGameModel& game, int button);
void PanelMouseMove(TGameModel& game);
void ItemClick(TGameModel& game, int button);

}  // namespace hardware_shop
