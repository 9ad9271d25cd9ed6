// usage: browser_child FOLDER quit|stay
//
// Opens a web page in a browser whose folder is FOLDER, prints "browser id PID" once the page has a frame,
// and then either returns at once, closing it, or stays until it is killed.

#include "engine/web/WebPage.h"

#include <iostream>
#include <thread>

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: browser_child FOLDER quit|stay\n";
        return 2;
    }
    Engine::WebPage::Options options;
    options.launch.folder = arguments[1];
    Engine::WebPage page(std::move(options));
    page.Load("http://127.0.0.1:9/");
    while (!page.Pump())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::cout << "browser id " << page.BrowserId() << std::endl;
    while (std::string_view(arguments[2]) == "stay") {
        page.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
