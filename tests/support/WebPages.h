#pragma once

namespace Testing {

/// A page for the web view's tests, titled "Notice": white text on blue (#204080), and three buttons, each
/// 300 pixels wide at the left edge. In page pixels from the top: "Go" (150 to 200) turns the title to
/// "clicked" and the background to red (#c02020); "Close" (220 to 270) calls window.close(); "Hang" (280 to
/// 300) never returns.
inline constexpr const char* kButtonsPage = R"page(<!DOCTYPE html><html><head><title>Notice</title><style>
body { margin: 0; background: #204080; color: #fff; font: bold 40px sans-serif }
button { position: absolute; left: 0; width: 300px; height: 50px; border: 0; background: #e0c000 }
</style></head><body><p style="margin: 0">Gone fishing</p>
<button style="top: 150px" onclick="document.title = 'clicked'; document.body.style.background = '#c02020'">Go</button>
<button style="top: 220px" onclick="window.close()">Close</button>
<button style="top: 280px; height: 20px" onclick="for (;;) {}">Hang</button>
</body></html>)page";

} // namespace Testing
