// PageBridge: what the browser page and the running game tell each other
// once a frame, beside SDL's own input:
//  - the browser's back gesture: the page counts the presses it caught
//    (window.sparkle.backs) and the game takes them as its back key; the
//    game says whether a back press still has somewhere to go
//    (window.sparkle.setCanGoBack), so on the home screen the page lets the
//    browser leave instead;
//  - the bot's strokes on ?autoplay=page: handed to the page's driver
//    (window.sparkle.strokes) instead of being queued into the engine, and
//    finished when the driver has performed them on the canvas;
//  - the page's portrait cover (window.sparkle.covered): the game is paused
//    under it as under a hidden window, its clock standing still;
//  - the game's clock for the browser test (window.sparkle.gameTime).
// Browser build only; shell.js holds the page's side.
#pragma once

namespace engine::web {

void InstallPageBridge();  // before the first frame
void BeforeFrame();        // hands the caught back presses to the game; a new cover pauses it
void AfterFrame();         // tells the page whether a back press still has somewhere to go; a gone cover resumes
[[nodiscard]] bool PageCovered();  // as the page says now

}  // namespace engine::web
